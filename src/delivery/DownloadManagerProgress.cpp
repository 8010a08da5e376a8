// Download progress by key and the promoted apps' icons.
#include <numeric>

#include "delivery/DownloadManager.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "platform/system/Log.h"
#include "platform/ui/Sprite.h"

namespace BINGO {

using Platform::Log;
namespace Wait = Platform::Wait;

void DownloadManager::DownloadManifestProgressEvent(const std::string& key, float progress) {
  progressDic[key] = progress;
  Log::Info("下载进度: " + key + "  :  " + std::to_string(progress));
}

float DownloadManager::GetProgress(const std::string& key) const {
  // An unknown key reads as 0 and adds no entry; an added one would pull down the GetAllProgress
  // average.
  auto it = progressDic.find(key);
  return it == progressDic.end() ? 0.0f : it->second;
}

// Averages just the files that have reported so far: with 1.0 and 0.5 recorded the result is 0.75,
// even if a third file is still waiting to start.
float DownloadManager::GetAllProgress() const {
  if (progressDic.empty()) return 0;
  float sum = 0;
  for (const auto& [key, value] : progressDic) sum += value;
  return sum / static_cast<float>(progressDic.size());
}

// Here a listed file that has not reported counts as 0: 1.0, 0.5 and one unreported give 1.5 / 3 =
// 0.5. A key listed twice weighs twice.
float DownloadManager::GetProgressByList(const std::vector<std::string>& list) const {
  if (list.empty()) return 0;
  float sum = 0;
  for (const auto& key : list) sum += GetProgress(key);
  return sum / static_cast<float>(list.size());
}

bool DownloadManager::GetStateByKey(const std::string& key) const {
  auto it = downloadState.find(key);
  return it != downloadState.end() && it->second;
}

void DownloadManager::GetIcon(std::shared_ptr<PromationData> data, std::function<void(bool)> setIconActive) {
  StartCoroutine(IconRoutine(std::move(data), std::move(setIconActive), false));
}

void DownloadManager::ReDownloadIcon(std::shared_ptr<PromationData> data, std::function<void(bool)> setIconActive) {
  StartCoroutine(IconRoutine(std::move(data), std::move(setIconActive), true));
}

Platform::Routine DownloadManager::IconRoutine(std::shared_ptr<PromationData> data,
                                               std::function<void(bool)> setIconActive, bool downloadFirst) {
  // The routine takes its parameters by value, so they live in the coroutine frame across the
  // waits and this reference stays valid. An empty callback is allowed.
  const auto report = [&setIconActive](bool shown) {
    if (setIconActive) setIconActive(shown);
  };
  while (downloadFirst) {
    if (co_await Rez2::Rez2LoadConfig2Downloader::DownloadIcon(data->iconUrl)) break;
    report(false);
    co_await Wait::Seconds(1);
  }
  // Reads the cache once a second, without limit, until a sprite is made. Bytes that are not an
  // image leave sprite null and take the same path as a missing file: report(false), then another
  // read, with no new download.
  while (true) {
    if (auto bytes = co_await Rez2::Rez2LoadConfig2Downloader::GetIcon(data->iconUrl)) {
      std::shared_ptr<Platform::Sprite> sprite;
      try {
        sprite = Platform::Sprite::LoadBytes(std::span<const uint8_t>(*bytes), data->iconUrl);
      } catch (const std::exception& e) {
        Log::Error("icon {} is not an image: {}", data->iconUrl, e.what());
      }
      if (sprite) {
        data->sprite = sprite;
        report(true);
        co_return;
      }
    }
    report(false);
    co_await Wait::Seconds(1);
  }
}

}  // namespace BINGO
