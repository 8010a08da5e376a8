// A blocking HTTP(S) exchange with any method, headers and body, for tools and utilities
// that are not driven by the frame loop. Certificates are checked as for HttpRequest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct HttpSendRequest {
  std::string uri;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent in chunks of at most 8192 bytes
  long timeoutSeconds = 100;
};

struct HttpSendResult {
  long status = 0;  // 0 when no response arrived
  std::string body;
  std::string error;  // transport error, empty when a response arrived
};

HttpSendResult SendBlocking(const HttpSendRequest& request);

}  // namespace Platform
