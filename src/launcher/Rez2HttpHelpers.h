// URI encoding for signed paths, and small blocking request utilities for code modules (the
// launcher's own downloads go through Rez2Download).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Rez2 {

struct Rez2WebRequest {
  std::string uri;
  std::string method = "GET";
  std::string host;
  std::optional<std::int64_t> contentLength;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;  // every other header
  std::string body;
};

struct Rez2WebResponse {
  long statusCode = 0;
  std::string body;
  std::string error;  // transport error; empty when a response arrived
};

class Rez2HttpHelpers {
 public:
  // Every byte of the UTF-8 text outside A-Z a-z 0-9 - _ . ~ (and "/" ":" in path mode)
  // becomes %XX with upper-case hex digits.
  static std::string UrlEncode(const std::string& data, bool isPath);
  // The URL for a log line: the values of the signature and the credential are removed.
  static std::string RedactUrl(const std::string& url);

  // Copies the headers: host, content-length and content-type (any case) set the request's
  // own fields; the rest are plain headers. Throws std::invalid_argument for a bad length.
  static Rez2WebRequest ConstructWebRequest(const std::string& endpointUri, const std::string& httpMethod,
                                            const std::map<std::string, std::string>& headers);
  // Sends the request (blocking) with the body and reports the outcome on the console.
  // Returns the response; a transport failure without a response gives none.
  static std::optional<Rez2WebResponse> InvokeHttpRequest(const std::string& endpointUri,
                                                          const std::string& httpMethod,
                                                          const std::map<std::string, std::string>& headers,
                                                          const std::string& requestBody);
  // Sends the request (blocking) and writes the outcome to the console.
  static Rez2WebResponse CheckResponse(const Rez2WebRequest& request);
  // The response body; a missing response throws std::invalid_argument.
  static std::string ReadResponseBody(const Rez2WebResponse* response);
};

}  // namespace Rez2
