// One HTTP(S) GET on the libcurl multi interface, advanced by Poll() once per frame; it never
// blocks the caller. A file URL is read through ContentFiles::ReadUrl and is done at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class HttpRequest {
 public:
  HttpRequest();
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Starts the transfer. Server certificates are checked (chain and host name) against the
  // system's authorities, or those of the file CURL_CA_BUNDLE names when it is set; redirects
  // are followed to http and https only. Returns false (with Error()) when it cannot start.
  bool Start(const std::string& url, long timeoutSeconds = 14400);
  // Moves the transfer on without waiting; returns IsDone(). With SetWaitInRealTime(true) it
  // waits instead until the transfer ends (bounded by the transfer's own time-out), so a
  // frame loop in simulated time sees a transfer take no simulated time at all.
  bool Poll();
  static void SetWaitInRealTime(bool wait);
  static bool waitsInRealTime();
  void Abort();

  bool IsDone() const { return done_; }
  // Done, no transport error and no HTTP error status.
  bool Succeeded() const { return done_ && error_.empty(); }
  // Fraction 0..1 of the body received; 0 while the size is unknown.
  float Progress() const { return progress_; }
  long Status() const { return status_; }
  const std::vector<std::uint8_t>& Bytes() const { return body_; }
  std::string Text() const { return std::string(body_.begin(), body_.end()); }
  // Moves the body out (Bytes() is empty afterwards).
  std::vector<std::uint8_t> TakeBytes() { return std::move(body_); }
  const std::string& Error() const { return error_; }
  // The URL of the request after any redirect.
  const std::string& EffectiveUrl() const { return effectiveUrl_; }

 private:
  static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
  static int OnProgress(void* self, long long total, long long now, long long, long long);
  bool ReadFileUrl(const std::string& url);
  void Finish(int curlCode);
  void Release();

  void* multi_ = nullptr;
  void* easy_ = nullptr;
  bool done_ = false;
  float progress_ = 0;
  long status_ = 0;
  std::vector<std::uint8_t> body_;
  std::string error_;
  std::string effectiveUrl_;
  char errorBuffer_[256] = {};
};

}  // namespace Platform
