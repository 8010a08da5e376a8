/*
 * Drives start-up loading as one coroutine chain: Start launches Run, which wraps LoadGame, which
 * ends in LoadB. Tables are fetched and applied before the SDKs and scene objects start; then the
 * init file is read, and its code modules, content bundles and start-up objects are handled in
 * that order. Steps that cannot be skipped call Fail and end the chain, while trouble with a
 * fetched table, a module or a content bundle is logged. A retry enters Run again on the same
 * object, so servicesStarted_, modulesRun_ and initObjectsCreated_ carry what must not happen
 * twice from one run to the next.
 */
#include "delivery/DownloadManager.h"

#include <set>
#include <stdexcept>

#include "ads_analytics/AdjustEventManager.h"
#include "delivery/BundleResources.h"
#include "delivery/ConfigCache.h"
#include "delivery/DeliveryLinks.h"
#include "delivery/LoadingFailure.h"
#include "delivery/ModuleHost.h"
#include "launcher/ABTools.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2ContentSource.h"
#include "launcher/Rez2Download.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2Downloader.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "launcher/ads/Rez2MaxManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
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
  // Repeats must go before DownloadConfigs runs: tableStates_ is keyed by name, so a second entry
  // would overwrite the first task's handle and the wait would no longer cover that fetch.
  mConfigNames = WithoutRepeats(mConfigNames);
  BundleResources::RegisterTemplateInstantiator();
}

void DownloadManager::Start() {
  if (!IsInstance() || started_) return;
  started_ = true;
  // Kept as a member because OnDestroy has to hand RemoveListen the same callback that was added
  // here.
  progressListener_ = Rez2::Rez2EventCallBack<std::string, float>(
      [this](std::string key, float progress) { DownloadManifestProgressEvent(key, progress); });
  Rez2::Rez2EventCenter::AddListen(Rez2::Rez2Download::Progress_Event, progressListener_);
  try {
    Rez2::Rez2ContentSource::Current().Apply();
  } catch (const std::exception& e) {
    Fail(e.what());
    return;
  }
  StartCoroutine(Run());
}

void DownloadManager::OnDestroy() {
  if (!started_) return;
  try {
    Rez2::Rez2EventCenter::RemoveListen(Rez2::Rez2Download::Progress_Event, progressListener_);
  } catch (const std::exception&) {
    // The event center was cleared already.
  }
}

Task<void> DownloadManager::Run() {
  ++runs_;
  std::string escaped;
  try {
    co_await LoadGame();
  } catch (const std::exception& e) {
    escaped = e.what();
  }
  if (!escaped.empty()) Fail("the loading sequence stopped: " + escaped);
}

void DownloadManager::Fail(const std::string& cause) {
  // The retry may be called long after this returns, so it holds a Ptr and tests IsAlive instead
  // of using this; once the manager is destroyed, the retry does nothing.
  Platform::Ptr<DownloadManager> self = this;
  LoadingFailure::Report(cause, [self] {
    if (self.IsAlive()) self->StartCoroutine(self->Run());
  });
}

Task<void> DownloadManager::LoadGame() {
  tableStates_.clear();
  co_await DownloadConfigs();
  const bool manifest = co_await SyncDownloadManifest();
  // A success is kept across runs: a retry whose own fetch fails still counts the manifest
  // obtained earlier.
  manifestWin_ = manifestWin_ || manifest;
  co_await Wait::Frame();
  if (!HasTables()) co_return;
  ApplyTables();
  if (!servicesStarted_) co_await StartServices();
  co_await LoadB();
}

Task<void> DownloadManager::StartServices() {
  // Set before the first wait, so a retry skips this step even if the first pass was cut short by
  // an exception.
  servicesStarted_ = true;
  Rez2::Rez2AdjustManager::Instance().InitConfig();
  co_await Wait::Frame();
  co_await InitAdSdk();
  co_await Wait::Frame();
  for (const auto& name : instantiates)
    if (!Platform::Instantiate(name)) Log::Error("start-up object {} could not be created", name);
  co_await Wait::Frame();
  if (auto* adjust = AdjustEventManager::Instance()) adjust->SendOpenGameEvent();
  else Log::Warn("no AdjustEventManager: the open-game event is not sent");
}

bool DownloadManager::HasTables() {
  auto* holder = ConfigManager::Instance();
  std::string why = "there is no table holder";
  if (holder && (holder->HasTables() || holder->LoadBuiltinTables(why))) return true;
  Fail("the built-in tables cannot be loaded: " + why);
  return false;
}

Task<void> DownloadManager::DownloadConfigs() {
  co_await Rez2::Rez2LoadConfig2Downloader::DownloadFileConfig("WebConfig");
  co_await Wait::Frames(3);
  // Each table gets its own task and none is awaited here. A table that fails all its attempts
  // also counts as done below, since ApplyTables works with whatever the cache holds.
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
    // The try is per table: the cached text first, then the packaged copy. One table that cannot
    // be applied thus does not keep the rest from being applied.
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
  // Shared because the callback may come after this coroutine's frame is gone; it then writes to a
  // flag it co-owns, not to a dead local.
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
  // Only a manifest that arrived but was unusable stops loading. When the last attempt merely got
  // nothing, manifestProblem_ is empty and the sequence goes on with what is cached.
  if (!manifestWin_ && !manifestProblem_.empty()) {
    Fail("the manifest cannot be used: " + manifestProblem_);
    co_return;
  }
  if (!co_await DownloadInit()) co_return;
  co_await DownloadUpdateList();
  LoadCodeModules();
  co_await Wait::Frame();
  LoadContentBundles();
  co_await Wait::Frame();
  if (!CreateInitObjects()) co_return;
  co_await Wait::Frame();
  const auto loadingScreen = [] { return DeliveryLinks::LoadingPanelExists && DeliveryLinks::LoadingPanelExists(); };
  // Unscaled time keeps the 30-second limit running even when the game's time scale is zero.
  const double until = Platform::Time::unscaledTime + LoadingScreenWaitSeconds;
  co_await Wait::Until([&] { return loadingScreen() || Platform::Time::unscaledTime >= until; });
  if (!loadingScreen()) {
    Fail("there is no loading screen to complete");
    co_return;
  }
  if (DeliveryLinks::LoadingPanelSetValue) DeliveryLinks::LoadingPanelSetValue(1);
  finished_ = true;
}

// The cached init bundle is read first; when it cannot be read, or is not cached, it is
// fetched once more and read again. A fetched copy that cannot be read is a loading failure.
Task<bool> DownloadManager::DownloadInit() {
  const std::string fName = Rez2AESTool::GetHXFileName("init");
  std::string error;
  for (int round = 1; round <= 2; ++round) {
    // With a cached copy, round 1 reads without fetching and round 2 fetches; without one, round 1
    // fetches and is the only round, because of the break below. The result of the fetch is
    // ignored: reading the file decides.
    const bool fetch = round > 1 || !Exists(fName);
    if (fetch) co_await SyncDownloadAssetBundle(fName);
    Log::Info("读取初始化文件");
    try {
      const auto asset = Rez2::Rez2LoadAB2Tool::GetTextAssetFile("Init", fName);
      initFile_ = InitFile::Parse(asset->text());
      Log::Info("读取初始化文件成功：{}", initFile_->ToString());
      co_await Wait::Frame();
      co_return true;
    } catch (const std::exception& e) {
      Log::Error("读取初始化文件错误： {}", e.what());
      error = e.what();
    }
    // A failed load is remembered; forget it so that a later read opens the file again.
    Rez2::Rez2LoadAB2File::assetBundle.erase(fName);
    if (fetch) break;
  }
  Fail("the init file cannot be read: " + error);
  co_return false;
}

Task<void> DownloadManager::DownloadUpdateList() {
  // Each round makes one request and up to three repeats of what failed, so a bundle that never
  // arrives is handed to the downloader 3 x 4 = 12 times before it is given up.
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
      const std::string key = Rez2::Rez2LoadAB2Tool::ModuleKey(name);
      auto it = Rez2::ABTools::dllDic().find(key);
      if (it == Rez2::ABTools::dllDic().end()) continue;  // logged by LoadAssembly
      // The key is recorded before the module runs, so a module that fails or throws is not run
      // again by a retry.
      if (!modulesRun_.insert(key).second) continue;       // run once per process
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

bool DownloadManager::CreateInitObjects() {
  std::vector<std::string> names;
  try {
    if (!initFile_) throw std::runtime_error("no init file");
    names = initFile_->initNames();
  } catch (const std::exception& e) {
    Log::Error("start-up objects: {}", e.what());
    Fail(std::string("the init file names no start-up objects: ") + e.what());
    return false;
  }
  const std::string initBundle = Rez2AESTool::GetHXFileName("init");
  std::string failed;
  for (const auto& name : names) {
    // Lets a retry create only the objects still missing; a name listed twice in the init file is
    // likewise built once.
    if (initObjectsCreated_.contains(name)) continue;  // made by an earlier run
    try {
      if (!Rez2::Rez2LoadAB2Tool::GetTemplates(name, initBundle)) throw std::runtime_error("the template builds nothing");
      initObjectsCreated_.insert(name);
    } catch (const std::exception& e) {
      Log::Error("start-up object {}: {}", name, e.what());
      if (failed.empty()) failed = name + ": " + e.what();
    }
  }
  if (failed.empty()) return true;
  Fail("a start-up object cannot be created (" + failed + ")");
  return false;
}

void DownloadManager::SetConfigNames(const std::vector<std::string>& names) {
  std::set<std::string> seen;
  // All names are checked before the assignment, so a throw leaves the current list as it was.
  // Awake drops repeats from the scene's list instead of refusing them.
  for (const auto& n : names)
    if (!seen.insert(n).second) throw std::invalid_argument("table name " + n + " is listed twice");
  mConfigNames = names;
}

}  // namespace BINGO
