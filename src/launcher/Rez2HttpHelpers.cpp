/*
 * Builds requests from a URL, a method and a header map, sends them through Platform::SendBlocking
 * and prints the outcome to standard output. InvokeHttpRequest runs the whole path:
 * ConstructWebRequest sorts the headers, CheckResponse sends and reports, and a transport failure
 * becomes an empty result. The calling thread waits for the answer, and no state is kept between
 * calls. UrlEncode and RedactUrl are independent text helpers.
 */
#include "launcher/Rez2HttpHelpers.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <stdexcept>

#include "platform/net/HttpSend.h"

namespace Rez2 {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

Rez2WebResponse Perform(const Rez2WebRequest& request) {
  Platform::HttpSendRequest send;
  send.uri = request.uri;
  send.method = request.method;
  if (!request.host.empty()) send.headers.emplace_back("Host", request.host);
  if (!request.contentType.empty()) send.headers.emplace_back("Content-Type", request.contentType);
  // Tests presence, not value, so an explicit length of 0 is still sent.
  if (request.contentLength) send.headers.emplace_back("Content-Length", std::to_string(*request.contentLength));
  send.headers.insert(send.headers.end(), request.headers.begin(), request.headers.end());
  send.body = request.body;
  const Platform::HttpSendResult result = Platform::SendBlocking(send);
  return Rez2WebResponse{result.status, result.body, result.error};
}

}  // namespace

std::string Rez2HttpHelpers::UrlEncode(const std::string& data, bool isPath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(data.size() * 3);
  for (unsigned char c : data) {
    // std::isalnum depends on the locale and may accept bytes from 0x80 up; the second test makes
    // sure those are escaped.
    const bool plain = std::isalnum(c) && c < 0x80;
    if (plain || c == '-' || c == '_' || c == '.' || c == '~' || (isPath && (c == '/' || c == ':'))) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // The high four bits give the first digit and the low four the second: byte 0xE4 splits into
      // 14 and 4 and becomes "%E4".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string Rez2HttpHelpers::RedactUrl(const std::string& url) {
  std::string out = url;
  for (const char* name : {"X-Amz-Signature=", "X-Amz-Credential="}) {
    for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + 1)) {
      const std::size_t begin = at + std::char_traits<char>::length(name);
      // A value runs to the next "&" or "#", or to the end: "X-Amz-Signature=ab12&x=1" becomes
      // "X-Amz-Signature=(removed)&x=1". The parameter name must match in case.
      const std::size_t end = out.find_first_of("&#", begin);
      out.replace(begin, (end == std::string::npos ? out.size() : end) - begin, "(removed)");
    }
  }
  return out;
}

Rez2WebRequest Rez2HttpHelpers::ConstructWebRequest(const std::string& endpointUri, const std::string& httpMethod,
                                                    const std::map<std::string, std::string>& headers) {
  Rez2WebRequest request;
  request.uri = endpointUri;
  request.method = httpMethod;
  for (const auto& [name, value] : headers) {
    // Lower case serves the comparison only; plain headers go out with the caller's spelling.
    const std::string key = Lower(name);
    if (key == "host") {
      request.host = value;
    } else if (key == "content-length") {
      std::size_t used = 0;
      const long long n = std::stoll(value, &used);
      // std::stoll stops at the first character that isn't a digit, so "12abc" gives 12 with used
      // at 2 of 5 and is refused here. Text without a leading number throws inside stoll, and a
      // number too large for long long leaves as std::out_of_range.
      if (used != value.size() || n < 0) throw std::invalid_argument("bad content-length " + value);
      request.contentLength = n;
    } else if (key == "content-type") {
      request.contentType = value;
    } else {
      request.headers.emplace_back(name, value);
    }
  }
  return request;
}

std::optional<Rez2WebResponse> Rez2HttpHelpers::InvokeHttpRequest(const std::string& endpointUri,
                                                                  const std::string& httpMethod,
                                                                  const std::map<std::string, std::string>& headers,
                                                                  const std::string& requestBody) {
  Rez2WebRequest request = ConstructWebRequest(endpointUri, httpMethod, headers);
  request.body = requestBody;
  Rez2WebResponse response = CheckResponse(request);
  // An error that comes with a status still counts as a response and is returned.
  if (!response.error.empty() && response.statusCode == 0) return std::nullopt;
  // Any status but 200, even 204, is printed as failed, yet the response is returned, so callers
  // must look at statusCode themselves.
  if (response.statusCode != 200)
    std::cout << "\n-- HTTP call failed with exception '" << response.body << "', status code '"
              << response.statusCode << "'" << std::endl;
  return response;
}

Rez2WebResponse Rez2HttpHelpers::CheckResponse(const Rez2WebRequest& request) {
  Rez2WebResponse response = Perform(request);
  // Returns before printing, so a transport failure leaves no console line.
  if (!response.error.empty() && response.statusCode == 0) return response;
  if (response.statusCode == 200) {
    std::cout << "\n-- HTTP call succeeded";
    if (!response.body.empty()) std::cout << "\n-- Response body:" << response.body;
    std::cout << std::endl;
  } else {
    std::cout << "\n-- HTTP call failed, status code: " << response.statusCode << std::endl;
  }
  return response;
}

std::string Rez2HttpHelpers::ReadResponseBody(const Rez2WebResponse* response) {
  if (!response) throw std::invalid_argument("Value cannot be null (Parameter 'response')");
  return response->body;
}

}  // namespace Rez2
