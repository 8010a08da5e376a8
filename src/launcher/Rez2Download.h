// One download of one URL (HTTP(S) or a file URI) with up to three attempts five seconds
// apart, reporting progress on the launcher event center. Not reused.
#pragma once

#include <optional>
#include <string>

#include "launcher/Rez2AESTool.h"
#include "platform/engine/Routine.h"

namespace Rez2 {

class Rez2Download {
 public:
  static constexpr const char* Progress_Event = "Progress_Event";
  static constexpr long RequestTimeoutSeconds = 14400;
  static constexpr double RetryWaitSeconds = 5;

  std::string key = "filename";
  int retry = 3;
  std::string fileUrl;  // when empty, the URL of `key` (Rez2LoadAB2Config::GetURL)
  std::string url;      // the URL actually requested

  Rez2Download() = default;
  explicit Rez2Download(std::string key) : key(std::move(key)) {}
  Rez2Download(const Rez2Download&) = delete;
  Rez2Download& operator=(const Rez2Download&) = delete;

  bool isDone() const { return _isDone; }
  float progress() const { return _progress; }
  // The body as text, made from the bytes on first use (most bodies are never read as text).
  const std::string& text() const;
  const std::optional<Bytes>& data() const { return _data; }

  // Up to `retry` attempts; true on success. The object must outlive the task.
  Platform::Task<bool> DownloadRequestRetry();
  // One attempt.
  Platform::Task<bool> DownloadRequest();
  // Broadcasts Progress_Event with (key, progress).
  void SendProgressEvent();

 private:
  bool _isDone = false;
  float _progress = 0;
  mutable std::string _text;
  mutable bool _textMade = false;
  std::optional<Bytes> _data;
};

}  // namespace Rez2
