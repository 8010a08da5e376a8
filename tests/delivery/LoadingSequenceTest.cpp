// The launch and the loading sequence over the real packaged content.
#include "DeliveryFixture.h"
#include "launcher/Rez2Manifest.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "platform/archive/Zip.h"
#include "platform/engine/GameObject.h"
#include "support/DiagnosticsCapture.h"

namespace {

using BINGO::ConfigManager;
using BINGO::DownloadManager;

const std::vector<std::string> kBundles = {"init", "_dll", "withdrawpanel", "prizepanel", "shoppanel", "taskpanel"};

std::string UnlockTable(int cashopen) { return "name,unlock\npuzzleopen,20\ncashopen," + std::to_string(cashopen) + "\n"; }

TEST_F(DeliveryTest, FreshStartCopiesChecksAndAppliesEverything) {
  // Values that only the packaged copies carry: a table row and the launch switches.
  WriteConfig(PackagedConfig("UnlockConfig"), UnlockTable(77));
  WriteConfig(BuiltInConfig("LaunchConfig"), "参数,数值,说明\n推广墙,开启,\n推广强离线时间,45,\n");

  ASSERT_TRUE(Start());
  auto* manager = DownloadManager::Instance();

  // Tables: every one fetched into the cache and applied.
  for (const auto& name : GameTableNames()) EXPECT_TRUE(fs::exists(CachedConfig(name))) << name;
  EXPECT_TRUE(fs::exists(CachedConfig("WebConfig")));
  EXPECT_EQ(ConfigManager::UnlockConfig().GetUnlockCount("cashopen"), 7700);

  // Manifest and bundles: the cache holds what the packaged manifest lists, byte for byte.
  const auto packagedManifest = Rez2::Rez2Dic::Parse(ReadText(Packaged() / Hx("manifest")));
  ASSERT_TRUE(packagedManifest);
  EXPECT_EQ(*Rez2::Rez2Dic::Parse(ReadText(cache / Hx("manifest"))), *packagedManifest);
  for (const auto& bundle : kBundles) EXPECT_EQ(ReadText(cache / Hx(bundle)), ReadText(Packaged() / Hx(bundle))) << bundle;
  EXPECT_TRUE(manager->ManifestWin());

  // The init file's three steps: the code module ran, the bundles are loaded, the objects exist.
  ASSERT_TRUE(manager->initFile());
  EXPECT_EQ(manager->initFile()->dllNames(), std::vector<std::string>{"Game"});
  EXPECT_TRUE(Rez2::ABTools::dllDic().contains("game"));
  EXPECT_TRUE(manager->IsShowPromation());
  EXPECT_FLOAT_EQ(manager->GetRewardTimer(), 45);
  for (const auto& bundle : manager->initFile()->abNames()) EXPECT_TRUE(Rez2::Rez2LoadAB2File::assetBundle[Hx(bundle)]) << bundle;
  EXPECT_TRUE(BINGO::SaveManager::Instance());
  EXPECT_TRUE(BINGO::MaxManager::Instance());
  EXPECT_TRUE(BINGO::AdjustEventManager::Instance());
  // The start scene's managers are roots of the game scene; the loading sequence survives.
  EXPECT_EQ(Platform::SceneManager::GetActiveScene().name(), BINGO::GameLaunch::StartScene);
  EXPECT_EQ(manager->gameObject()->scene(), &Platform::SceneManager::DontDestroyScene());
  EXPECT_NE(ConfigManager::Instance()->gameObject()->scene(), &Platform::SceneManager::DontDestroyScene());

  EXPECT_EQ(loadingValues, std::vector<float>{1});
  EXPECT_TRUE(tips.empty());
  EXPECT_FLOAT_EQ(manager->GetProgress(Hx("manifest")), 0);  // one-step file reads report no progress
}

TEST_F(DeliveryTest, SecondStartCopiesNothingAgainAndKeepsTheManifest) {
  ASSERT_TRUE(Start());
  const std::string manifest = ReadText(cache / Hx("manifest"));
  std::map<std::string, fs::file_time_type> written;
  for (const auto& bundle : kBundles) written[bundle] = fs::last_write_time(cache / Hx(bundle));

  NewProcess();
  ASSERT_TRUE(Start());
  EXPECT_EQ(ReadText(cache / Hx("manifest")), manifest);
  for (const auto& bundle : kBundles) EXPECT_EQ(fs::last_write_time(cache / Hx(bundle)), written[bundle]) << bundle;
  EXPECT_FALSE(Logged("保存~~~~~ " + Hx("init")));
  EXPECT_FALSE(Logged("保存~~~~~ " + Hx("manifest")));
  // Everything still loads from the cache.
  EXPECT_TRUE(Rez2::ABTools::dllDic().contains("game"));
  EXPECT_TRUE(BINGO::SaveManager::Instance());
  EXPECT_EQ(loadingValues, std::vector<float>{1});
}

// A table whose packaged copy is missing or damaged: the timeout tip, and the best copy left.
TEST_F(DeliveryTest, MissingOrDamagedTableFallsBackToTheBuiltInCopy) {
  struct Case {
    const char* what;
    bool missing;
  };
  for (const Case& c : {Case{"damaged", false}, Case{"missing", true}}) {
    SCOPED_TRACE(c.what);
    NewProcess();
    fs::remove_all(rw);
    fs::create_directories(rw);
    WriteConfig(BuiltInConfig("UnlockConfig"), UnlockTable(66));
    if (c.missing) fs::remove(PackagedConfig("UnlockConfig"));
    else WriteText(PackagedConfig("UnlockConfig"), "this is not an enciphered table");

    ASSERT_TRUE(Start());
    EXPECT_EQ(CountTip(DownloadManager::TimeoutTip), 1);
    EXPECT_FALSE(fs::exists(CachedConfig("UnlockConfig")));  // nothing damaged is kept
    EXPECT_EQ(ConfigManager::UnlockConfig().GetUnlockCount("cashopen"), 6600);
    EXPECT_TRUE(fs::exists(CachedConfig("ShopConfig")));  // the others arrive as usual
    EXPECT_EQ(loadingValues, std::vector<float>{1});
  }
}

TEST_F(DeliveryTest, DamagedTableKeepsTheOlderCachedCopy) {
  WriteConfig(PackagedConfig("UnlockConfig"), UnlockTable(77));
  WriteConfig(BuiltInConfig("UnlockConfig"), UnlockTable(66));
  ASSERT_TRUE(Start());
  const std::string cached = ReadText(CachedConfig("UnlockConfig"));

  NewProcess();
  WriteText(PackagedConfig("UnlockConfig"), "garbage");
  ASSERT_TRUE(Start());
  EXPECT_EQ(CountTip(DownloadManager::TimeoutTip), 1);
  EXPECT_EQ(ReadText(CachedConfig("UnlockConfig")), cached);
  EXPECT_EQ(ConfigManager::UnlockConfig().GetUnlockCount("cashopen"), 7700);
}

TEST_F(DeliveryTest, DamagedCodeBundleLoadsNoModuleAndTheGameStillStarts) {
  // Altered after packing: the manifest still names the original digest.
  std::string bundle = ReadText(Packaged() / Hx("_dll"));
  bundle[bundle.size() / 2] = static_cast<char>(bundle[bundle.size() / 2] ^ 0x5a);
  WriteText(Packaged() / Hx("_dll"), bundle);
  WriteConfig(BuiltInConfig("LaunchConfig"), "参数,数值,说明\n推广强离线时间,45,\n");

  ASSERT_TRUE(Start());
  EXPECT_FALSE(Rez2::ABTools::dllDic().contains("game"));
  EXPECT_TRUE(Logged("LoadAssembly Game"));
  EXPECT_FLOAT_EQ(DownloadManager::Instance()->GetRewardTimer(), 30);  // the module did not run
  // The steps after it still ran.
  EXPECT_TRUE(Rez2::Rez2LoadAB2File::assetBundle[Hx("shoppanel")]);
  EXPECT_TRUE(BINGO::SaveManager::Instance());
  EXPECT_EQ(loadingValues, std::vector<float>{1});
}

TEST_F(DeliveryTest, InitFileWithoutBundleListStillCreatesTheStartUpObjects) {
  ASSERT_TRUE(Start());
  // Replace the cached init bundle by one whose init file lacks "abNames", as a new release would.
  NewProcess();
  Platform::ZipWriter zip;
  const std::string init = R"({"dllNames": [], "initNames": ["SaveManager"]})";
  zip.Add("Init.json", std::vector<std::uint8_t>(init.begin(), init.end()));
  const std::string save = R"({"name": "SaveManager", "components": [{"component": "SaveManager"}]})";
  zip.Add("layouts/SaveManager.json", std::vector<std::uint8_t>(save.begin(), save.end()));
  const auto sealed = Rez2::Rez2AESTool::AesEncrypt(zip.Finish(), Rez2::Rez2AESTool::ContentKey());
  const std::string sealedText(sealed.begin(), sealed.end());
  ReleaseBundle("init", sealedText);  // already cached: read before the update step

  ASSERT_TRUE(Start());
  EXPECT_TRUE(Logged("init file has no \"abNames\""));
  EXPECT_TRUE(BINGO::SaveManager::Instance());
  EXPECT_EQ(loadingValues, std::vector<float>{1});
}

}  // namespace
