// A fresh install for each test: the real content/ packed once by rez2pack into a read-only
// data folder, copied per test (so a test can damage it), an empty writable data folder, a
// headless engine, in-memory preferences and empty launcher state. Start() runs the real
// launch: the launch scene, the packaged boot module, the start scene and the loading
// sequence, until the loading screen is told to complete (Settle: or the loading fails).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads_analytics/AdjustEventManager.h"
#include "ads_analytics/AdsAnalyticsRegistration.h"
#include "ads_analytics/MaxManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveRegistration.h"
#include "delivery/DeliveryLinks.h"
#include "delivery/DownloadManager.h"
#include "delivery/GameLaunch.h"
#include "delivery/DeliveryRegistration.h"
#include "delivery/LoadingFailure.h"
#include "launcher/ABTools.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2EventCenter.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2Manifest.h"
#include "launcher/ads/Rez2MaxManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/Resources.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Settings.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "tables/ConfigManager.h"
#include "tables/TablesRegistration.h"

namespace fs = std::filesystem;

// Every game table of content/tables/, the list the start scene fetches.
inline std::vector<std::string> GameTableNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(BINGO_SOURCE_DIR) / "content/tables"))
    if (e.path().extension() == ".csv") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class DeliveryTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    packed_ = new TestSupport::TempFolder("delivery-packed");
    const std::string src = BINGO_SOURCE_DIR;
    const std::string command = std::string(REZ2PACK_PATH) + " pack --settings " + src + "/content/settings.json" +
                                " --content " + src + "/content --out " + packed_->Path().string() + " --assets " +
                                ASSETS_DIR + " --module Boot=" + BOOT_MODULE_PATH + " --module Game=" +
                                GAME_MODULE_PATH + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    delete packed_;
    packed_ = nullptr;
  }

  void SetUp() override {
    FreshInstall();
    Platform::Settings::Load(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
    Platform::AppInfo::SetIdentifier("com.bingo.luckycash");
    Platform::AppInfo::SetVersion("1.0.0");
    Platform::AppInfo::SetPersistentDataPath(rw);
    Platform::AppInfo::SetStreamingAssetsPath(ro);
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::AddSink([this](Platform::Log::Level, const std::string& line) { logs.push_back(line); });
    Platform::PlayerPrefs::OpenInMemory();
    Platform::LocalAnalytics::SetOutputFile(rw / "events.jsonl");
    NewProcess();
  }

  void TearDown() override {
    NewProcess();
    Platform::PlayerPrefs::Close();
    Platform::Log::ClearSinks();
    Platform::Log::SetConsoleEnabled(true);
  }

  // The packed read-only folder as the build makes it and an empty writable one.
  void FreshInstall() {
    FreshReadOnly();
    fs::remove_all(rw);
    fs::create_directories(rw);
  }
  void FreshReadOnly() {
    fs::remove_all(ro);
    fs::copy(packed_->Path(), ro, fs::copy_options::recursive);
    fs::copy(fs::path(BINGO_SOURCE_DIR) / "content/builtin", ro / "builtin", fs::copy_options::recursive);
    WriteLayouts();
  }

  // Forgets everything a process holds; the data folders stay as they are.
  void NewProcess() {
    Platform::AssetBundle::UnloadAllAssetBundles();
    TestSupport::StartEngine();
    RegisterTypes();
    BINGO::DeliveryLinks::ShowGameTip = [this](const std::string& tip) { tips.push_back(tip); };
    BINGO::DeliveryLinks::LoadingPanelExists = [] { return true; };
    BINGO::DeliveryLinks::LoadingPanelSetValue = [this](float v) { loadingValues.push_back(v); };
    tips.clear();
    loadingValues.clear();
    logs.clear();
  }

  // The launch and the loading sequence; false when it did not end within the simulated time.
  bool Start(double maxSeconds = 300) {
    Platform::SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene);
    return Platform::Application::RunUntil(
        [] { return BINGO::DownloadManager::Instance() && BINGO::DownloadManager::Instance()->isFinished(); },
        maxSeconds);
  }

  // Runs until the loading completes or fails; false when neither happens in time.
  static bool Settle(double maxSeconds = 300) {
    return Platform::Application::RunUntil(
        [] {
          return BINGO::LoadingFailure::HasFailed() ||
                 (BINGO::DownloadManager::Instance() && BINGO::DownloadManager::Instance()->isFinished());
        },
        maxSeconds);
  }

  static std::string Hx(const std::string& name) { return Rez2::Rez2AESTool::GetHXFileName(name); }
  fs::path Packaged() const { return ro / Hx("Offline2B"); }
  fs::path PackagedConfig(const std::string& name) const { return Packaged() / Hx("Config") / (Hx(name) + ".bytes"); }
  fs::path BuiltInConfig(const std::string& name) const { return ro / "Resources" / Hx("Config") / (Hx(name) + ".bytes"); }
  fs::path CachedConfig(const std::string& name) const { return cache / Hx("Config") / (Hx(name) + ".bytes"); }

  // A bundle of a new release: in the packaged folder with its manifest value, and already in
  // the cache with the local manifest naming it (as a finished update leaves it).
  void ReleaseBundle(const std::string& logical, const std::string& bytes) {
    const std::string digest = Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(bytes)));
    for (const fs::path& folder : {Packaged(), cache}) {
      WriteText(folder / Hx(logical), bytes);
      const fs::path manifestPath = folder / Hx("manifest");
      auto manifest = fs::exists(manifestPath) ? Rez2::Rez2Dic::Parse(ReadText(manifestPath)) : Rez2::Rez2Dic();
      manifest->Set(Hx(logical), digest);
      WriteText(manifestPath, manifest->ToJson());
    }
  }

  static void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // An enciphered configuration file holding `plain`.
  static void WriteConfig(const fs::path& path, const std::string& plain) {
    WriteText(path, Rez2::AesDecryptConfig::MakeText(plain));
  }

  bool Logged(const std::string& part) const {
    for (const auto& line : logs)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  int CountTip(const std::string& tip) const { return static_cast<int>(std::count(tips.begin(), tips.end(), tip)); }

  TestSupport::TempFolder root{"delivery"};
  fs::path ro = root / "readonly";
  fs::path rw = root / "data";
  fs::path cache = rw / "content-cache";
  std::vector<std::string> logs, tips;
  std::vector<float> loadingValues;

 private:
  // The start scene: the table holder, the analytics manager and the loading sequence with
  // every game table. Its managers are the start-up objects the sequence creates.
  void WriteLayouts() {
    nlohmann::json names = GameTableNames();
    WriteText(ro / "layouts/GameScene.json",
              nlohmann::json{{"name", "GameScene"},
                             {"children",
                              {{{"name", "ConfigManager"}, {"components", {{{"component", "ConfigManager"}}}}},
                               {{"name", "DownloadManager"},
                                {"components",
                                 {{{"component", "DownloadManager"},
                                   {"mConfigNames", names},
                                   {"instantiates", {"AdjustEventManager"}}}}}}}}}
                  .dump());
    WriteText(ro / "layouts/AdjustEventManager.json",
              R"({"name": "AdjustEventManager", "components": [{"component": "AdjustEventManager"}]})");
  }

  static void RegisterTypes() {
    BINGO::RegisterTablesComponents();
    BINGO::RegisterSaveComponents();
    BINGO::RegisterAdsAnalyticsComponents();
    BINGO::RegisterDeliveryComponents();
  }

  static inline TestSupport::TempFolder* packed_ = nullptr;
};
