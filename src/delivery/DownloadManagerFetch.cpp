// The retried downloads of the loading sequence and the second form of the init step.
#include <filesystem>

#include "delivery/BundleResources.h"
#include "delivery/ConfigCache.h"
#include "delivery/DeliveryLinks.h"
#include "delivery/DownloadManager.h"
#include "launcher/ABTools.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Csv.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2Downloader.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2SafeName.h"
#include "platform/system/Log.h"

namespace BINGO {

using Platform::Log;
using Platform::Task;
namespace Wait = Platform::Wait;
using Rez2::Rez2AESTool;

Task<bool> DownloadManager::DownloadFileConfig(std::string filename) {
  for (int attempt = 1; attempt <= ConfigAttempts; ++attempt) {
    // Read anew before every attempt, because a download can replace the cached file and Restore
    // needs what was there before it.
    const auto previous = ConfigCache::Read(filename);
    if (co_await Rez2::Rez2LoadConfig2Downloader::DownloadFileConfig(filename)) {
      if (ConfigCache::Readable(filename)) co_return true;
      Log::Error("configuration {} arrived damaged; the older copy is kept", filename);
      ConfigCache::Restore(filename, previous);
    }
    // Three attempts have two pauses between them, 0.6 seconds in all; none follows the last,
    // which goes straight to the tip.
    if (attempt < ConfigAttempts) co_await Wait::Seconds(ConfigRetrySeconds);
  }
  co_return ShowGameTipTimeout(false);
}

Task<bool> DownloadManager::SyncDownloadManifest() {
  for (int attempt = 1; attempt <= ManifestAttempts; ++attempt) {
    try {
      // Cleared per attempt, so after the loop it speaks of the last attempt alone; LoadB stops on
      // a non-empty text here, not on a problem that a later attempt did not repeat.
      manifestProblem_.clear();
      if (co_await Rez2::Rez2LoadAB2Downloader::DownloadManifest()) co_return true;
    } catch (const std::exception& e) {
      // The body arrived but cannot be used: invalid, or too large to be a manifest.
      Log::Error("manifest: {}", e.what());
      manifestProblem_ = e.what();
    }
    if (attempt < ManifestAttempts) co_await Wait::Frames(ManifestRetryFrames);
  }
  co_await Wait::Frames(ManifestRetryFrames);
  co_return ShowGameTipTimeout(false);
}

Task<bool> DownloadManager::SyncDownloadAssetBundle(std::string filename) {
  for (int attempt = 1; attempt <= BundleAttempts; ++attempt) {
    if (!Rez2::Rez2LoadAB2File::CheckInNeedUpDate()) co_await SyncDownloadManifest();
    std::vector<std::string> names{filename};
    const auto failed = co_await Rez2::Rez2LoadAB2Downloader::DownloadAssetBundleList(&names);
    if (failed.empty()) co_return true;
  }
  // The tip is shown in any case, but a copy left in the cache by an earlier download still counts
  // as success.
  ShowGameTipTimeout(true);
  co_return Exists(filename);
}

bool DownloadManager::Exists(const std::string& fileName) const {
  std::error_code ec;
  // The name is checked before a path is built from it, and the error_code overload turns a file
  // system error into false instead of an exception. The log line below appears for every miss,
  // even when nothing has timed out.
  if (Rez2::IsSafeStoredName(fileName, "file name") &&
      std::filesystem::exists(Rez2::Rez2LoadAB2Config::GetFilePath(fileName), ec))
    return true;
  Log::Info("============timeout=====filename=" + fileName + "====================");
  return false;
}

bool DownloadManager::ShowGameTipTimeout(bool state) const {
  if (DeliveryLinks::ShowGameTip) DeliveryLinks::ShowGameTip(TimeoutTip);
  else Log::Warn("tip: {}", TimeoutTip);
  // Hands state back untouched, so a caller can show the tip and return its own result in one
  // statement.
  return state;
}

// Unlike the LoadGame steps, this keeps no record and does not call Fail: modules are loaded but
// not run, objects are requested anew on each call, and an exception in the module stage still
// lets the bundles and objects be tried.
Task<void> DownloadManager::InitializeAbPackageInitTemplates() {
  if (!Exists("init")) co_await SyncDownloadAssetBundle("init");
  std::optional<InitFile> file;
  try {
    file = InitFile::Parse(Rez2::Rez2LoadAB2Tool::GetTextAssetFile("init.json", "init")->text());
  } catch (const std::exception& e) {
    Log::Error("读取初始化文件错误： {}", e.what());
    co_return;
  }
  const std::string codeBundle = Rez2AESTool::GetHXFileName("_dll");
  const std::string initBundle = Rez2AESTool::GetHXFileName("init");
  try {
    for (const auto& name : file->dllNames()) Rez2::ABTools::LoadAssembly(name, codeBundle);
  } catch (const std::exception& e) {
    Log::Error("code modules: {}", e.what());
  }
  try {
    for (const auto& name : file->abNames()) {
      const std::string stored = Rez2AESTool::GetHXFileName(name);
      if (Rez2::Rez2LoadAB2File::LoadLocalAB2File(stored)) BundleResources::Publish(stored);
    }
  } catch (const std::exception& e) {
    Log::Error("content bundles: {}", e.what());
  }
  try {
    for (auto name : file->initNames()) {
      // The cast is needed because tolower is undefined for negative char values; name is a copy,
      // so the parsed init file keeps its spelling.
      for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      try {
        Rez2::Rez2LoadAB2Tool::GetTemplates(name, initBundle);
      } catch (const std::exception& e) {
        Log::Error("start-up object {}: {}", name, e.what());
      }
    }
  } catch (const std::exception& e) {
    Log::Error("start-up objects: {}", e.what());
  }
}

void DownloadManager::LoadLaunchConfig(Rez2::LaunchConfig& launchConfig) {
  launchConfig.Load(ConfigCache::PlainText("LaunchConfig"));
  const auto row = launchConfig.Find_参数("推广强离线时间");
  if (!row) throw Rez2::Rez2Error("the launch table has no row 推广强离线时间");
  try {
    std::size_t used = 0;
    const float value = std::stof(row->数值, &used);
    // The number must fill the whole cell: "45" uses 2 of 2 characters and gives 45, "45s" uses 2
    // of 3 and gives 0, as does text that stof rejects. A missing row throws above and leaves
    // rewardTimer unchanged.
    rewardTimer = used == row->数值.size() ? value : 0;
  } catch (const std::exception&) {
    rewardTimer = 0;
  }
}

}  // namespace BINGO
