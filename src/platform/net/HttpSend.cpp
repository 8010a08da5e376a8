/*
 * Performs one HTTP(S) exchange on the calling thread. SendBlocking copies the request's settings
 * into a curl handle and returns once the exchange has ended or failed; meanwhile Send feeds curl
 * the request body and Collect appends the reply to the result. An HTTP error status such as 404
 * leaves the error text empty, so callers have to look at the status as well.
 */
#include "platform/net/HttpSend.h"

#include <curl/curl.h>

#include <algorithm>

namespace Platform {
namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

struct Upload {
  const std::string* body;
  std::size_t offset = 0;
};

// Each call hands over the smallest of curl's room, the bytes left and 8192. Given enough room, a
// body of 20000 bytes goes out as 8192, 8192 and 3616, and the next call returns 0, which means
// the end.
std::size_t Send(char* buffer, std::size_t size, std::size_t count, void* in) {
  auto* up = static_cast<Upload*>(in);
  const std::size_t n = std::min({size * count, up->body->size() - up->offset, std::size_t{8192}});
  std::copy_n(up->body->data() + up->offset, n, buffer);
  up->offset += n;
  return n;
}

}  // namespace

HttpSendResult SendBlocking(const HttpSendRequest& request) {
  HttpSendResult result;
  CURL* easy = curl_easy_init();
  if (!easy) {
    result.error = "cannot create a request";
    return result;
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers)
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  Upload upload{&request.body};
  curl_easy_setopt(easy, CURLOPT_URL, request.uri.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &result.body);
  // Upload mode alone would make the request a PUT; the custom method set above replaces that
  // word. An empty body stays out of upload mode.
  if (!request.body.empty()) {
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Send);
    curl_easy_setopt(easy, CURLOPT_READDATA, &upload);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  const CURLcode code = curl_easy_perform(easy);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
  if (code != CURLE_OK) result.error = curl_easy_strerror(code);
  // Curl uses the header list without copying it, so it can be freed only after the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  return result;
}

}  // namespace Platform
