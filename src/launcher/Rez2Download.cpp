/*
 * Downloads one file into memory with retries and progress events. DownloadRequestRetry repeats
 * DownloadRequest until it succeeds or the attempts run out; each attempt clears the former
 * result, and text builds its string from the bytes on first use.
 */
#include "launcher/Rez2Download.h"

#include <memory>

#include "launcher/Rez2EventCenter.h"
#include "launcher/Rez2HttpHelpers.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/Log.h"

namespace Rez2 {

Platform::Task<bool> Rez2Download::DownloadRequestRetry() {
  _isDone = false;
  bool ok = false;
  while (true) {
    ok = co_await DownloadRequest();
    if (ok) break;
    // With retry at 3 there are up to 3 attempts and 2 waits; 0 or 1 gives one attempt. The count
    // lives in the object, so a later call starts from what is left.
    if (retry-- <= 1) break;
    co_await Platform::Wait::Seconds(RetryWaitSeconds);
  }
  _isDone = true;
  co_return ok;
}

Platform::Task<bool> Rez2Download::DownloadRequest() {
  _progress = 0;
  _text.clear();
  _textMade = false;
  _data.reset();
  if (fileUrl.empty()) fileUrl = Rez2LoadAB2Config::GetURL(key);
  Platform::Log::Info("下载 {}: {}", key, Rez2HttpHelpers::RedactUrl(fileUrl));
  auto request = std::make_unique<Platform::HttpRequest>();
  request->Start(fileUrl, RequestTimeoutSeconds);
  url = request->EffectiveUrl();
  // The raw pointer stays valid because request lives in the coroutine until the wait is over.
  co_await Platform::Wait::Until([this, r = request.get()] {
    r->Poll();
    if (!r->IsDone() && r->Progress() != _progress) {
      _progress = r->Progress();
      SendProgressEvent();
    }
    return r->IsDone();
  });
  if (request->EffectiveUrl() != url) {
    url = request->EffectiveUrl();
    Platform::Log::Info("下载 {} 转到: {}", key, Rez2HttpHelpers::RedactUrl(url));
  }
  if (!request->Succeeded()) {
    Platform::Log::Error("==> " + request->Error());
    _progress = 0;
    SendProgressEvent();
    co_return false;
  }
  _progress = 1;
  _data = request->TakeBytes();
  co_return true;
}

// The returned reference is to a cached string that the next attempt clears.
const std::string& Rez2Download::text() const {
  if (!_textMade && _data) {
    _text.assign(_data->begin(), _data->end());
    _textMade = true;
  }
  return _text;
}

void Rez2Download::SendProgressEvent() { Rez2EventCenter::BroadCast(Progress_Event, key, _progress); }

}  // namespace Rez2
