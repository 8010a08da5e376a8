// What a release may not do: reach the player's files, slip an unchecked body into the cache
// or past the loader, or pass a manifest that the release key did not sign.
#include <nlohmann/json.hpp>

#include "launcher/LauncherFixture.h"
#include "launcher/Rez2CacheMigration.h"
#include "launcher/Rez2ConfigIndex.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Downloader.h"
#include "launcher/Rez2ReleaseSignature.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Signature.h"
#include "platform_net/LoopbackServer.h"

using Rez2::Rez2LoadAB2Downloader;
using File = Rez2::Rez2LoadAB2File;

namespace {

std::string Sha(const std::string& bytes) {
  return Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(bytes)));
}

// Every file the writable data folder holds besides the cache.
const std::vector<std::string> kPlayerFiles = {
    "prefs.db", "prefs.db.good", "prefs.db.damaged-20250101-000000", "running.lock", "logs/bingo.log",
    "analytics/events.jsonl", "screenshots/last-frame.png", "CashoutCSV.csv"};

struct ReleaseSafety : LauncherTest {
  void SetUp() override {
    LauncherTest::SetUp();
    Rez2::Rez2LoadAB2Config::SetOffline2BConfig();
    source = content / Rez2::Rez2LoadAB2Config::Offline2BName();
  }
  void ServeManifest(const Rez2::Rez2Dic& manifest) {
    WriteFile(source / Rez2::Rez2LoadAB2Config::Manifest(), manifest.ToJson());
  }
  bool Update() {
    if (!Run(Rez2LoadAB2Downloader::DownloadManifest())) return false;
    return Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty();
  }
  // The shared settings with a release key.
  void UseReleaseKey(const std::string& publicKeyHex) {
    auto settings = nlohmann::json::parse(ReadFile(std::string(BINGO_SOURCE_DIR) + "/content/settings.json"));
    settings["releasePublicKey"] = publicKeyHex;
    WriteFile(root / "settings.json", settings.dump());
    Platform::Settings::Load(root / "settings.json");
  }
  void TearDown() override {
    Platform::Settings::Load(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
    LauncherTest::TearDown();
  }
  fs::path source;
};

TEST_F(ReleaseSafety, NoManifestNameReachesThePlayersFiles) {
  Rez2::Rez2Dic manifest;
  for (const auto& name : kPlayerFiles) {
    WriteFile(data / name, "player's " + name);
    for (const std::string& stored : {name, "../" + name}) {
      const std::string body = "content named " + stored;
      WriteFile(source / stored, body);
      manifest.Set(stored, Sha(body));
    }
  }
  ServeManifest(manifest);
  Update();
  for (const auto& name : kPlayerFiles) {
    EXPECT_EQ(ReadFile(data / name), "player's " + name) << name;
    EXPECT_EQ(ReadFile(cache / name), "content named " + name) << name;  // kept apart
  }
}

TEST_F(ReleaseSafety, OnlyTheExactDigestLetsABodyIn) {
  const std::string body = "bundle bytes";
  std::string upper = Sha(body);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::vector<std::pair<std::string, std::string>> values = {
      {"empty", ""}, {"a version text", "1.0.3"}, {"upper-case digest", upper}, {"another body's digest", Sha("other")},
      {"digest with a space", Sha(body) + " "}};
  for (const auto& [what, value] : values) {
    SCOPED_TRACE(what);
    File::Reset();
    fs::remove_all(cache);
    WriteFile(source / "b", body);
    Rez2::Rez2Dic manifest;
    manifest.Set("b", value);
    ServeManifest(manifest);
    EXPECT_FALSE(Update());
    EXPECT_FALSE(fs::exists(cache / "b"));
  }
  // Saved with the right value; altered in the cache afterwards: not loaded.
  File::Reset();
  Rez2::Rez2Dic manifest;
  manifest.Set("b", Sha(body));
  ServeManifest(manifest);
  ASSERT_TRUE(Update());
  File::Reset();
  WriteFile(cache / "b", "bundle bytez");
  EXPECT_EQ(File::LoadLocalAB2File("b"), nullptr);
  EXPECT_TRUE(Logged("does not match the local manifest"));
  // A cached file the local manifest does not name is not loaded either.
  WriteFile(cache / "stray", body);
  EXPECT_EQ(File::LoadLocalAB2File("stray"), nullptr);
}

TEST_F(ReleaseSafety, AnOldCacheMovesOutOfThePlayersFolderOnce) {
  const std::string manifest = Rez2::Rez2LoadAB2Config::Manifest();
  const std::string bundle = Hx("init");
  WriteFile(data / manifest, "{}");
  WriteFile(data / bundle, "B");
  WriteFile(data / Hx("Config") / (Hx("WebConfig") + ".bytes"), "C");
  WriteFile(data / "Icon" / "star.png", "I");
  for (const auto& name : kPlayerFiles) WriteFile(data / name, "player's " + name);
  EXPECT_EQ(Rez2::Rez2CacheMigration::MoveOldCache(), 4);
  EXPECT_EQ(ReadFile(cache / manifest), "{}");
  EXPECT_EQ(ReadFile(cache / bundle), "B");
  EXPECT_EQ(ReadFile(cache / Hx("Config") / (Hx("WebConfig") + ".bytes")), "C");
  EXPECT_EQ(ReadFile(cache / "Icon" / "star.png"), "I");
  EXPECT_FALSE(fs::exists(data / bundle));
  for (const auto& name : kPlayerFiles) EXPECT_EQ(ReadFile(data / name), "player's " + name) << name;
  WriteFile(data / Hx("late"), "L");
  EXPECT_EQ(Rez2::Rez2CacheMigration::MoveOldCache(), 0);  // once: the cache folder exists
  EXPECT_TRUE(fs::exists(data / Hx("late")));
}

TEST_F(ReleaseSafety, WithAReleaseKeyOnlyWhatTheKeySignedCounts) {
  const std::string pem = Platform::Crypto::Ed25519GenerateKeyPem();
  const std::string body = "bundle";
  Rez2::Rez2Dic dic;
  dic.Set("b", Sha(body));
  const std::string manifest = dic.ToJson();
  auto sign = [&](const std::string& text) {
    return Rez2::Rez2ReleaseSignature::SignatureText(Platform::Crypto::Ed25519Sign(pem, Platform::Crypto::View(text)));
  };
  std::string signature;
  TestNet::LoopbackServer server([&](const std::string& path, int) {
    if (path == "/" + Rez2::Rez2LoadAB2Config::Manifest()) return TestNet::Reply{200, manifest};
    if (path == "/" + Rez2::Rez2ReleaseSignature::SignatureName())
      return signature.empty() ? TestNet::Reply{404, ""} : TestNet::Reply{200, signature};
    if (path == "/b") return TestNet::Reply{200, body};
    return TestNet::Reply{404, ""};
  });
  Rez2::Rez2LoadAB2Config::Mode = Rez2::Rez2WebMode::Local;
  Rez2::Rez2LoadAB2Config::SetFileUrl(server.Url(""));
  EXPECT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));  // no key set: as before

  UseReleaseKey(Platform::Crypto::ToHex(Platform::Crypto::ByteView(Platform::Crypto::Ed25519PublicKeyOf(pem))));
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"no signature", ""},
      {"another manifest's signature", sign(manifest + " ")},
      {"not hex", "zz"},
      {"another key's signature",
       Rez2::Rez2ReleaseSignature::SignatureText(Platform::Crypto::Ed25519Sign(Platform::Crypto::Ed25519GenerateKeyPem(),
                                                                               Platform::Crypto::View(manifest)))}};
  for (const auto& [what, sig] : refused) {
    SCOPED_TRACE(what);
    File::Reset();
    signature = sig;
    EXPECT_FALSE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
    EXPECT_TRUE(File::wdic.empty());
    EXPECT_TRUE(File::updatelist.empty());
  }
  File::Reset();
  signature = sign(manifest);
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  EXPECT_TRUE(Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty());
  EXPECT_EQ(ReadFile(cache / "b"), body);

  // Configuration files: saved only as the signed index lists them.
  const std::string table = Rez2::AesDecryptConfig::MakeText("参数,数值\nk,v\n");
  const std::string tableKey = Hx("Config") + "/" + Hx("LaunchConfig") + ".bytes";
  Rez2::Rez2Dic configs;
  configs.Set(tableKey, Sha(table));
  const std::string index = configs.ToJson();
  std::string servedTable = table, indexSignature = sign(index);
  TestNet::LoopbackServer configServer([&](const std::string& path, int) {
    if (path == "/" + Rez2::Rez2ConfigIndex::IndexName()) return TestNet::Reply{200, index};
    if (path == "/" + Rez2::Rez2ConfigIndex::SignatureName()) return TestNet::Reply{200, indexSignature};
    if (path == "/" + tableKey) return TestNet::Reply{200, servedTable};
    return TestNet::Reply{200, table};  // any other table: not in the index
  });
  Rez2::Rez2LoadAB2Config::SetFileUrl(configServer.Url(""));
  using Loader = Rez2::Rez2LoadConfig2Downloader;
  EXPECT_TRUE(Run(Loader::DownloadFileConfig("LaunchConfig")));
  EXPECT_EQ(ReadFile(cache / tableKey), table);
  EXPECT_FALSE(Run(Loader::DownloadFileConfig("WebConfig")));
  EXPECT_TRUE(Logged("is not in the signed index"));
  servedTable = Rez2::AesDecryptConfig::MakeText("参数,数值\nk,changed\n");
  EXPECT_FALSE(Run(Loader::DownloadFileConfig("LaunchConfig")));
  EXPECT_EQ(ReadFile(cache / tableKey), table);
  Platform::Application::Reset();  // a new run fetches the index again
  Rez2::Rez2LoadAB2Config::Mode = Rez2::Rez2WebMode::Local;
  Rez2::Rez2LoadAB2Config::SetFileUrl(configServer.Url(""));
  indexSignature = sign(index + " ");
  servedTable = table;
  EXPECT_FALSE(Run(Loader::DownloadFileConfig("LaunchConfig")));
  EXPECT_TRUE(Logged("the configuration index's signature does not verify"));

  UseReleaseKey("not a key");
  EXPECT_THROW(Rez2::Rez2ReleaseSignature::PublicKey(), Rez2::Rez2Error);
}

}  // namespace
