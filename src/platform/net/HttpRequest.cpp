/*
 * Runs one GET at a time on a curl easy handle inside its own multi handle and gathers the body in
 * memory. Start clears the former result and sets the transfer up; Poll drives it and passes
 * curl's completion message to Finish, which records the outcome and frees both handles. While
 * Poll runs, curl calls OnWrite and OnProgress with the request's own address. A file URL bypasses
 * curl and is done before Start returns. Polling ends when done_ is set, and a done request with
 * an empty error_ has succeeded.
 */
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "platform/system/ContentFiles.h"

namespace Platform {
namespace {

// The once flag lets requests be constructed on several threads while curl's global setup still
// runs a single time, ahead of the handles that Start creates.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttp(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Only the first five characters are lower-cased, so "FILE:/a" counts as a file URL too; a text
// shorter than "file:" cannot match.
bool IsFileUrl(const std::string& url) {
  if (url.size() < 5) return false;
  std::string scheme = url.substr(0, 5);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme == "file:";
}

}  // namespace

HttpRequest::HttpRequest() { GlobalInit(); }
HttpRequest::~HttpRequest() { Release(); }

// The easy handle leaves the multi handle before either is freed, the order libcurl asks for.
// Nulling the pointers makes a repeated call do nothing, so Start, Finish, Abort and the
// destructor can all call it.
void HttpRequest::Release() {
  if (easy_) {
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
  }
  if (multi_) {
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
  }
}

bool HttpRequest::Start(const std::string& url, long timeoutSeconds) {
  Release();
  done_ = false;
  progress_ = 0;
  status_ = 0;
  body_.clear();
  error_.clear();
  effectiveUrl_ = url;
  errorBuffer_[0] = 0;
  if (IsFileUrl(url)) return ReadFileUrl(url);
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  // Both handles are stored before the check, so if just one was created, a later Release still
  // frees it.
  easy_ = easy;
  multi_ = multi;
  if (!easy || !multi) {
    done_ = true;
    error_ = "cannot create a transfer";
    return false;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  // This list governs the URL given and the next one the redirect targets; curl knows many more
  // schemes, so both are needed.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The certificate authorities to trust, as the curl tool takes them (a company's own CA).
  if (const char* authorities = std::getenv("CURL_CA_BUNDLE"); authorities && *authorities)
    curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // Curl leaves progress reports off by default; without this zero OnProgress would not be called.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    done_ = true;
    error_ = "cannot start the transfer";
    return false;
  }
  return true;
}

// Files come through the platform's reader, which also reads the package's assets; the
// request is done at once.
bool HttpRequest::ReadFileUrl(const std::string& url) {
  // Set before the read, so a failed read is also done: it shows in error_, while Start still
  // returns true.
  done_ = true;
  try {
    const std::string bytes = ContentFiles::ReadUrl(url);
    body_.assign(bytes.begin(), bytes.end());
    progress_ = 1;
  } catch (const ContentFileError& e) {
    error_ = e.what();
  }
  return true;
}

// Curl delivers the body in pieces. Returning anything but the number of bytes received would make
// it end the transfer with a write error.
std::size_t HttpRequest::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
  auto* request = static_cast<HttpRequest*>(self);
  const std::size_t n = size * count;
  if (request->body_.empty()) {
    // The announced length, within reason, saves regrowing a large body many times.
    curl_off_t length = -1;
    // The length is -1 when none was announced. Above 1073741824 bytes only the reservation is
    // skipped; the body still grows with each insert.
    if (curl_easy_getinfo(static_cast<CURL*>(request->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0 && length <= (curl_off_t{1} << 30))
      request->body_.reserve(static_cast<std::size_t>(length));
  }
  request->body_.insert(request->body_.end(), data, data + n);
  return n;
}

int HttpRequest::OnProgress(void* self, long long total, long long now, long long, long long) {
  auto* request = static_cast<HttpRequest*>(self);
  // The total is 0 while the size is unknown, and the progress then stays as it was. With 50 of
  // 200 bytes received it becomes 0.25.
  if (total > 0) {
    const double f = static_cast<double>(now) / static_cast<double>(total);
    request->progress_ = static_cast<float>(f > 1 ? 1 : f);
  }
  // Zero lets the transfer go on; another value would normally make curl abort it.
  return 0;
}

namespace {
std::atomic<bool> waitInRealTime{false};
}

void HttpRequest::SetWaitInRealTime(bool wait) { waitInRealTime = wait; }
bool HttpRequest::waitsInRealTime() { return waitInRealTime; }

bool HttpRequest::Poll() {
  const bool wait = waitInRealTime;
  while (!done_ && multi_) {
    CURLM* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy_) {
        // Finish frees both handles, so neither they nor the message may be touched afterwards;
        // this break and the done_ test below leave both loops.
        Finish(msg->data.result);
        break;
      }
    }
    if (done_ || !wait) break;
    // The transfer's own time-out (CURLOPT_TIMEOUT) ends this wait at the latest.
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  return done_;
}

void HttpRequest::Finish(int curlCode) {
  CURL* easy = static_cast<CURL*>(easy_);
  char* effective = nullptr;
  // The string belongs to the easy handle, so it is copied before Release frees that handle.
  if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
    effectiveUrl_ = effective;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status_);
  // A transport error takes precedence over the status. Otherwise 204 passes and 404 becomes "HTTP
  // error 404"; the received body is kept either way.
  if (curlCode != CURLE_OK) {
    error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (IsHttp(effectiveUrl_) && (status_ < 200 || status_ >= 300)) {
    error_ = "HTTP error " + std::to_string(status_);
  }
  if (error_.empty()) progress_ = 1;
  done_ = true;
  Release();
}

void HttpRequest::Abort() {
  // A finished request keeps its result. One still running, or never started, ends up done with
  // the error "aborted".
  if (done_) return;
  Release();
  done_ = true;
  error_ = "aborted";
}

}  // namespace Platform
