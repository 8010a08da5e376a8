// Content the game cannot start without: the launch or the loading sequence stops with one
// loading failure (the cause in the log, the loading bar never completed), nothing throws out
// of the frame loop, and a retry once the content is whole again loads the game.
#include <functional>

#include "DeliveryFixture.h"
#include "platform/archive/Zip.h"

namespace {

using BINGO::DownloadManager;
using BINGO::LoadingFailure;

// Changes the lowest bit of the middle byte and keeps the length, so only a check of the content
// can notice it. The file must not be empty.
void Flip(const fs::path& file) {
  std::string bytes = DeliveryTest::ReadText(file);
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
  DeliveryTest::WriteText(file, bytes);
}
// A size of 0 leaves an empty file in place, which is a different case from a missing one.
void Cut(const fs::path& file, std::size_t size) { fs::resize_file(file, size); }

// The packaged entries stay and the extra ones follow in order, so the result is still valid JSON
// and only its count or its size is out of bounds. The 64 characters match the length of a SHA-256
// digest in hex. With extraValueBytes at 0 no large value is added.
std::string ManifestWith(const std::string& packaged, int extraEntries, std::size_t extraValueBytes) {
  auto json = nlohmann::ordered_json::parse(packaged);
  for (int i = 0; i < extraEntries; ++i) json["extra" + std::to_string(i)] = std::string(64, '0');
  if (extraValueBytes) json["large"] = std::string(extraValueBytes, 'x');
  return json.dump();
}

// An init bundle whose init file names a start-up object the bundle does not carry.
std::string InitBundleNaming(const std::string& missing) {
  Platform::ZipWriter zip;
  const std::string init = R"({"dllNames": [], "abNames": [], "initNames": ["SaveManager", ")" + missing + R"("]})";
  zip.Add("Init.json", std::vector<std::uint8_t>(init.begin(), init.end()));
  const std::string save = R"({"name": "SaveManager", "components": [{"component": "SaveManager"}]})";
  zip.Add("layouts/SaveManager.json", std::vector<std::uint8_t>(save.begin(), save.end()));
  // Sealed with the current content key, so the bundle opens normally and the failure comes from
  // the missing object, not from reading the init file.
  const auto sealed = Rez2::Rez2AESTool::AesEncrypt(zip.Finish(), Rez2::Rez2AESTool::ContentKey());
  return std::string(sealed.begin(), sealed.end());
}

// One row of the failure table: how to break a fresh install, what the logged cause must contain,
// and how to mend it.
struct Damage {
  const char* what;
  std::function<void(DeliveryTest&)> damage;
  const char* cause;  // part of the logged cause
  // Puts the content back before the retry (default: the read-only folder as packed); none
  // for a damage the same process cannot get over.
  std::function<void(DeliveryTest&)> repair = [](DeliveryTest& t) { t.FreshReadOnly(); };
};

// Loads the project settings with another key version text. The packed bundles do not change, so a
// different text makes them unreadable. Neither NewProcess nor FreshInstall puts settings back,
// which is why the changed key case needs a repair of its own.
void LoadSettings(const std::string& keyVersion) {
  auto settings = nlohmann::json::parse(DeliveryTest::ReadText(fs::path(BINGO_SOURCE_DIR) / "content/settings.json"));
  settings["contentKey"]["versionText"] = keyVersion;
  TestSupport::TempFolder folder("delivery-settings");
  DeliveryTest::WriteText(folder / "settings.json", settings.dump());
  Platform::Settings::Load((folder / "settings.json").string());
}

TEST_F(DeliveryTest, ContentTheGameCannotStartWithoutFailsTheLoadingAndARetryAfterRepairLoads) {
  const std::vector<Damage> cases = {
      {"init bundle with one byte flipped", [](DeliveryTest& t) { Flip(t.Packaged() / Hx("init")); },
       "the init file cannot be read"},
      {"init bundle missing", [](DeliveryTest& t) { fs::remove(t.Packaged() / Hx("init")); },
       "the init file cannot be read"},
      {"changed content key", [](DeliveryTest&) { LoadSettings("R2v02"); }, "the init file cannot be read",
       [](DeliveryTest&) { LoadSettings("R2v01"); }},
      {"manifest that is not JSON", [](DeliveryTest& t) { WriteText(t.Packaged() / Hx("manifest"), "{\"init\": "); },
       "the manifest cannot be used"},
      {"manifest listing 5000 bundles",
       [](DeliveryTest& t) {
         const fs::path m = t.Packaged() / Hx("manifest");
         // The expected cause stops at "500" because the total is 5000 plus the packaged entries:
         // six of them, for example, would give 5006.
         WriteText(m, ManifestWith(ReadText(m), 5000, 0));
       },
       "the manifest cannot be used: manifest lists 500"},
      {"manifest of 2 MiB",
       [](DeliveryTest& t) {
         const fs::path m = t.Packaged() / Hx("manifest");
         // 2 << 20 is 2,097,152 bytes in a single value, with no extra entries, so the size is
         // refused and not the count.
         WriteText(m, ManifestWith(ReadText(m), 0, 2 << 20));
       },
       "the manifest cannot be used: manifest is"},
      {"built-in tables missing", [](DeliveryTest& t) { fs::remove_all(t.ro / "builtin"); },
       "the built-in tables cannot be loaded"},
      {"built-in table cut short", [](DeliveryTest& t) { Cut(t.ro / "builtin/ShopConfig.json", 40); },
       "the built-in tables cannot be loaded"},
      {"init file naming a start-up object it lacks",
       [](DeliveryTest& t) {
         const std::string bundle = InitBundleNaming("NoSuchManager");
         // Writes the bundle and its matching digest to both the packaged folder and the cache.
         // The default repair renews only the read-only folder and would leave the cached copy
         // behind; this row has none, and the loop moves on after checking the failure.
         t.ReleaseBundle("init", bundle);  // cached: read before the update step
       },
       "a start-up object cannot be created (NoSuchManager", nullptr},
      {"start scene template missing", [](DeliveryTest& t) { fs::remove(t.ro / "layouts/GameScene.json"); },
       "the start scene GameScene could not be built"},
      {"boot module empty", [](DeliveryTest& t) { Cut(t.ro / "Boot.dll.bytes", 0); }, "launch stopped"},
      {"boot module cut short", [](DeliveryTest& t) { Cut(t.ro / "Boot.dll.bytes", 3000); }, "is damaged"},
      {"boot module with a wrong magic", [](DeliveryTest& t) {
         std::string bytes = ReadText(t.ro / "Boot.dll.bytes");
         // The length is given because the text ends in a zero byte, which a plain C string would
         // lose. Four bytes replace four, so the file keeps its size and only its start is wrong.
         bytes.replace(0, 4, "MZ\x90\x00", 4);
         WriteText(t.ro / "Boot.dll.bytes", bytes);
       }, "is damaged"},
      {"boot module missing", [](DeliveryTest& t) { fs::remove(t.ro / "Boot.dll.bytes"); }, "is missing"},
      {"boot module without its digest", [](DeliveryTest& t) { fs::remove(t.ro / "Boot.dll.sha256"); },
       "has no digest file"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: loaded bundles and the recorded logs, tips and loading values are dropped
    // first, then the folders are renewed, and the damage comes last because FreshInstall would
    // wipe it out.
    NewProcess();
    FreshInstall();
    c.damage(*this);
    Platform::SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene);
    // Settle ends on success as well as on failure, so the next line has to tell which of the two
    // happened.
    ASSERT_TRUE(Settle(120)) << "neither loaded nor failed";
    ASSERT_TRUE(LoadingFailure::HasFailed()) << "it loaded";
    EXPECT_NE(LoadingFailure::Cause().find(c.cause), std::string::npos) << LoadingFailure::Cause();
    EXPECT_TRUE(Logged("loading failed: " + LoadingFailure::Cause()));
    EXPECT_TRUE(loadingValues.empty()) << "the loading bar is never completed";
    // It stays failed, waiting for the player, and nothing else breaks meanwhile.
    EXPECT_NO_THROW(Platform::Application::RunFor(10));
    EXPECT_TRUE(LoadingFailure::HasFailed());
    if (!c.repair) continue;

    c.repair(*this);
    LoadingFailure::Retry();
    // The failure must be cleared by the time Retry returns; otherwise the Settle below would stop
    // at once on the old one.
    EXPECT_FALSE(LoadingFailure::HasFailed());
    ASSERT_TRUE(Settle(120));
    EXPECT_FALSE(LoadingFailure::HasFailed()) << LoadingFailure::Cause();
    ASSERT_TRUE(DownloadManager::Instance());
    EXPECT_TRUE(DownloadManager::Instance()->isFinished());
    // Exactly one value of 1: the failed run added nothing and the retry completed the bar once.
    EXPECT_EQ(loadingValues, std::vector<float>{1});
    EXPECT_TRUE(BINGO::SaveManager::Instance());
    EXPECT_TRUE(BINGO::MaxManager::Instance());
  }
}

// A retry runs the sequence again but starts the SDKs, sends the open-game event and creates
// each start-up object only once per process.
TEST_F(DeliveryTest, ARetryRunsTheSequenceAgainWithoutDoublingWhatRunsOncePerProcess) {
  const fs::path init = Packaged() / Hx("init");
  // Kept in memory so that the same bytes can be put back later, matching the digest in the
  // manifest.
  const std::string intact = ReadText(init);
  fs::remove(init);
  Platform::SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(LoadingFailure::HasFailed());
  // The pointer is held across both retries: runs() going from 1 to 3 on it shows that the same
  // manager repeats the sequence.
  auto* manager = DownloadManager::Instance();
  EXPECT_EQ(manager->runs(), 1);

  LoadingFailure::Retry();  // still missing: the same failure again
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(LoadingFailure::HasFailed());
  EXPECT_EQ(manager->runs(), 2);

  WriteText(init, intact);
  LoadingFailure::Retry();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(LoadingFailure::HasFailed());
  EXPECT_EQ(manager->runs(), 3);
  EXPECT_EQ(loadingValues, std::vector<float>{1});
  // SetUp sends the local analytics to this file, so it holds the events of all three runs in this
  // process.
  const std::string events = ReadText(rw / "events.jsonl");
  const std::string open = "\"token\":\"" + Rez2::Rez2ConfigTool::GetSDKTokenConfig2Key("open") + "\"";
  int opens = 0;
  // Each search starts one character after the last match, so every occurrence is counted.
  for (auto at = events.find(open); at != std::string::npos; at = events.find(open, at + 1)) ++opens;
  EXPECT_EQ(opens, 1) << events;
  int saveManagers = 0, adjustManagers = 0;
  // Start-up objects may be roots of the surviving scene or of the active one, so both are counted
  // into the same totals; a duplicate in either would raise them above 1. AdjustEventManager comes
  // from the instantiates list in the start scene layout that the fixture writes.
  for (auto* root : Platform::SceneManager::DontDestroyScene().GetRootGameObjects()) {
    if (root->GetComponent<BINGO::SaveManager>()) ++saveManagers;
    if (root->GetComponent<BINGO::AdjustEventManager>()) ++adjustManagers;
  }
  for (auto* root : Platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->GetComponent<BINGO::SaveManager>()) ++saveManagers;
    if (root->GetComponent<BINGO::AdjustEventManager>()) ++adjustManagers;
  }
  EXPECT_EQ(saveManagers, 1);
  EXPECT_EQ(adjustManagers, 1);
  EXPECT_TRUE(BINGO::SaveManager::Instance());
}

}  // namespace
