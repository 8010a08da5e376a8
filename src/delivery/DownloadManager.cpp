#include "delivery/DownloadManager.h"

#include <set>
#include <stdexcept>

#include "ads_analytics/AdjustEventManager.h"
#include "delivery/BundleResources.h"
#include "delivery/ConfigCache.h"
#include "delivery/DeliveryLinks.h"
#include "delivery/ModuleHost.h"
#include "launcher/ABTools.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Download.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2Downloader.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "launcher/ads/Rez2MaxManager.h"
#include "platform/engine/Fields.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "tables/ConfigManager.h"

namespace BINGO {

using Platform::Log;
using Platform::Task;
namespace Wait = Platform::Wait;
using Rez2::Rez2AESTool;

namespace {

// The names in order with repeats left out (each repeat logged).
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& n : names) {
    if (seen.insert(n).second) out.push_back(n);
    else Log::Error("table name {} is listed twice; it is fetched once", n);
  }
  return out;
}

}  // namespace

void DownloadManager::Fields(Platform::FieldVisitor& v) {
  v.Field("mConfigNames", mConfigNames);
  v.Field("instantiates", instantiates);
  v.Field("rewardTimer", rewardTimer);
}

void DownloadManager::Awake() {
  PersistentSingleton::Awake();
  if (!IsInstance()) return;
  mConfigNames = WithoutRepeats(mConfigNames);
  BundleResources::RegisterTemplateInstantiator();
}

void DownloadManager::Start() {
  if (!IsInstance() || started_) return;
  started_ = true;
  progressListener_ = Rez2::Rez2EventCallBack<std::string, float>(
      [this](std::string key, float progress) { DownloadManifestProgressEvent(key, progress); });
  Rez2::Rez2EventCenter::AddListen(Rez2::Rez2Download::Progress_Event, progressListener_);
  Rez2::Rez2LoadAB2Config::SetOffline2BConfig();
  StartCoroutine(LoadGame());
}

void DownloadManager::OnDestroy() {
  if (!started_) return;
  try {
    Rez2::Rez2EventCenter::RemoveListen(Rez2::Rez2Download::Progress_Event, progressListener_);
  } catch (const std::exception&) {
    // The event center was cleared already.
  }
}

Task<void> DownloadManager::LoadGame() {
  tableStates_.clear();
  co_await DownloadConfigs();
  manifestWin_ = co_await SyncDownloadManifest();
  co_await Wait::Frame();
  ApplyTables();
  Rez2::Rez2AdjustManager::Instance().InitConfig();
  co_await Wait::Frame();
  co_await InitAdSdk();
  co_await Wait::Frame();
  for (const auto& name : instantiates)
    if (!Platform::Instantiate(name)) Log::Error("start-up object {} could not be created", name);
  co_await Wait::Frame();
  if (auto* adjust = AdjustEventManager::Instance()) adjust->SendOpenGameEvent();
  else Log::Warn("no AdjustEventManager: the open-game event is not sent");
  co_await LoadB();
}

Task<void> DownloadManager::DownloadConfigs() {
  co_await Rez2::Rez2LoadConfig2Downloader::DownloadFileConfig("WebConfig");
  co_await Wait::Frames(3);
  for (const auto& name : mConfigNames) tableStates_[name] = Platform::Tasks::Start(DownloadFileConfig(name), this);
  co_await Wait::Until([this] {
    for (const auto& [name, run] : tableStates_)
      if (!run.IsDone()) return false;
    return true;
  });
  co_await Wait::Seconds(0.3);
}

void DownloadManager::ApplyTables() {
  for (const auto& name : ConfigNames()) {
    try {
      ConfigManager::SetData(name, ConfigCache::PlainText(name));
    } catch (const std::exception& e) {
      Log::Error("table {} not applied ({}); trying its built-in copy", name, e.what());
      try {
        ConfigManager::SetData(name, ConfigCache::BuiltInPlainText(name));
      } catch (const std::exception& again) {
        Log::Error("table {} keeps its built-in rows: {}", name, again.what());
      }
    }
  }
}

Task<void> DownloadManager::InitAdSdk() {
  auto ready = std::make_shared<bool>(false);
  Rez2::Rez2MaxManager::Instance().InitConfig([ready] {
    Rez2::Rez2MaxManager::Instance().InitAdEvent();
    *ready = true;
  });
  const auto isReady = [ready] { return *ready; };
  co_await Wait::Until(isReady);
}

Task<void> DownloadManager::LoadB() {
  if (!manifestWin_) manifestWin_ = co_await SyncDownloadManifest();
  co_await DownloadInit();
  co_await DownloadUpdateList();
  LoadCodeModules();
  co_await Wait::Frame();
  LoadContentBundles();
  co_await Wait::Frame();
  CreateInitObjects();
  co_await Wait::Frame();
  co_await Wait::Until([] { return DeliveryLinks::LoadingPanelExists && DeliveryLinks::LoadingPanelExists(); });
  if (DeliveryLinks::LoadingPanelSetValue) DeliveryLinks::LoadingPanelSetValue(1);
  finished_ = true;
}

Task<void> DownloadManager::DownloadInit() {
  const std::string fName = Rez2AESTool::GetHXFileName("init");
  for (int round = 1; round <= InitRounds; ++round) {
    // A later round fetches the bundle afresh: the last one could not be read.
    if (round > 1 || !Exists(fName)) co_await SyncDownloadAssetBundle(fName);
    Log::Info("读取初始化文件");
    try {
      const auto asset = Rez2::Rez2LoadAB2Tool::GetTextAssetFile("Init", fName);
      initFile_ = InitFile::Parse(asset->text());
      Log::Info("读取初始化文件成功：{}", initFile_->ToString());
      co_await Wait::Frame();
      co_return;
    } catch (const std::exception& e) {
      Log::Error("读取初始化文件错误： {}", e.what());
    }
    // A failed load is remembered; forget it so that the next round reads the file again.
    Rez2::Rez2LoadAB2File::assetBundle.erase(fName);
  }
  Log::Error("the init file could not be read {} times; the game goes on without it", InitRounds);
  ShowGameTipTimeout(false);
}

Task<void> DownloadManager::DownloadUpdateList() {
  for (int round = 1; round <= UpdateRounds; ++round) {
    auto failed = co_await Rez2::Rez2LoadAB2Downloader::DownloadAssetBundleList(&Rez2::Rez2LoadAB2File::updatelist);
    for (int pass = 0; pass < 3 && !failed.empty(); ++pass) {
      auto again = failed;
      failed = co_await Rez2::Rez2LoadAB2Downloader::DownloadAssetBundleList(&again);
    }
    if (failed.empty()) {
      co_await Wait::Frame();
      co_return;
    }
    Rez2::Rez2LoadAB2File::updatelist = failed;
  }
  Log::Error("{} bundles could not be fetched; their cached copies are used", Rez2::Rez2LoadAB2File::updatelist.size());
  Rez2::Rez2LoadAB2File::updatelist.clear();
}

void DownloadManager::LoadCodeModules() {
  try {
    if (!initFile_) throw std::runtime_error("no init file");
    const std::string codeBundle = Rez2AESTool::GetHXFileName("_dll");
    for (const auto& name : initFile_->dllNames()) {
      Rez2::ABTools::LoadAssembly(name, codeBundle);
      auto it = Rez2::ABTools::dllDic().find(Rez2::Rez2LoadAB2Tool::ModuleKey(name));
      if (it == Rez2::ABTools::dllDic().end()) continue;  // logged by LoadAssembly
      try {
        if (!ModuleHost::RunGameModule(it->second, *this)) Log::Error("code module {} reported a failure", name);
      } catch (const std::exception& e) {
        Log::Error("code module {}: {}", name, e.what());
      }
    }
  } catch (const std::exception& e) {
    Log::Error("code modules: {}", e.what());
  }
}

void DownloadManager::LoadContentBundles() {
  try {
    if (!initFile_) throw std::runtime_error("no init file");
    for (const auto& name : initFile_->abNames()) {
      const std::string stored = Rez2AESTool::GetHXFileName(name);
      if (Rez2::Rez2LoadAB2File::LoadLocalAB2File(stored)) BundleResources::Publish(stored);
      Log::Info("load ab name : {}", stored);
    }
  } catch (const std::exception& e) {
    Log::Error("content bundles: {}", e.what());
  }
}

void DownloadManager::CreateInitObjects() {
  try {
    if (!initFile_) throw std::runtime_error("no init file");
    const std::string initBundle = Rez2AESTool::GetHXFileName("init");
    for (const auto& name : initFile_->initNames()) {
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

void DownloadManager::SetConfigNames(const std::vector<std::string>& names) {
  std::set<std::string> seen;
  for (const auto& n : names)
    if (!seen.insert(n).second) throw std::invalid_argument("table name " + n + " is listed twice");
  mConfigNames = names;
}

}  // namespace BINGO
