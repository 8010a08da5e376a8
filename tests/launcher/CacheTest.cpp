/*
 * Checks how the launcher updates its cache from a source and then loads assets and code modules
 * out of it. Publish fills the source folder, the manifest download compares it with the cached
 * manifest and queues the names that differ, and the bundle download works through that queue, so
 * the two must run in this order. The static members of File carry the queue, both manifests and
 * the file states from one step to the next; NewRun clears them while the cache on disk stays,
 * which imitates a restart. The last tests cover the addresses built for each source and fetch a
 * table and an icon from a loopback server.
 */
#include "launcher/LauncherFixture.h"
#include "launcher/ABTools.h"
#include "launcher/Rez2HttpHelpers.h"
#include "launcher/Rez2LoadAB2Downloader.h"
#include "launcher/Rez2LoadAB2Tool.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"
#include "platform/modules/CodeModule.h"
#include "platform_net/LoopbackServer.h"

using Rez2::Rez2LoadAB2Downloader;
using File = Rez2::Rez2LoadAB2File;
using Rez2::Rez2FileState;

namespace {

// Hex SHA-256 of the bytes, the form in which the manifest holds each bundle's digest.
std::string Sha(const std::string& bytes) {
  return Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(bytes)));
}

// Content published in the packaged folder, read through file URIs (the Offline2B source).
struct Cache : LauncherTest {
  // The base SetUp comes first because the source path is built on its content folder.
  void SetUp() override {
    LauncherTest::SetUp();
    Rez2::Rez2LoadAB2Config::SetOffline2BConfig();
    source = content / Rez2::Rez2LoadAB2Config::Offline2BName();
  }

  // Zips the entries, then enciphers the archive with the content key, the form the cache loader
  // reads. Publish takes the digest of these sealed bytes, not of the zip inside.
  static std::string Bundle(const std::vector<std::pair<std::string, std::string>>& entries) {
    Platform::ZipWriter zip;
    for (const auto& [name, body] : entries) zip.Add(name, Rez2::Bytes(body.begin(), body.end()));
    const auto sealed = Rez2::Rez2AESTool::AesEncrypt(zip.Finish(), Rez2::Rez2AESTool::ContentKey());
    return std::string(sealed.begin(), sealed.end());
  }
  // Publishes the files and a remote manifest of exactly those names, in this order.
  void Publish(const std::vector<std::pair<std::string, std::string>>& files) {
    // The manifest is built anew on each call, so a name left out disappears from it, although a
    // file published earlier stays in the source folder.
    Rez2::Rez2Dic manifest;
    for (const auto& [name, bytes] : files) {
      WriteFile(source / name, bytes);
      manifest.Set(name, Sha(bytes));
    }
    WriteFile(source / Rez2::Rez2LoadAB2Config::Manifest(), manifest.ToJson());
  }
  // A new run of the program over the same cache.
  void NewRun() { File::Reset(); }
  // False if the manifest could not be used or if any bundle is in the returned list of failures.
  bool Update() {
    if (!Run(Rez2LoadAB2Downloader::DownloadManifest())) return false;
    return Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty();
  }
  // Reads the file on disk rather than the copy in memory, to show what a later run would find.
  // The result of Parse is dereferenced unchecked, so a readable manifest must already be in the
  // cache.
  Rez2::Rez2Dic LocalManifest() { return *Rez2::Rez2Dic::Parse(ReadFile(cache / Rez2::Rez2LoadAB2Config::Manifest())); }

  fs::path source;
};

TEST_F(Cache, ManifestCompareAcrossRuns) {
  const std::string a1 = Bundle({{"a.txt", "A1"}}), b1 = Bundle({{"b.txt", "B1"}});
  // Published out of alphabetical order, so the check below can tell manifest order from sorted
  // order.
  Publish({{"bbb", b1}, {"aaa", a1}});
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  EXPECT_EQ(File::updatelist, (std::vector<std::string>{"bbb", "aaa"}));  // manifest order
  EXPECT_TRUE(File::fdic.empty());
  EXPECT_TRUE(Logged("wdic: 2"));
  EXPECT_TRUE(Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty());
  EXPECT_TRUE(File::updatelist.empty());
  EXPECT_EQ(File::abFileInfo["aaa"].state(), Rez2FileState::Saved);
  EXPECT_EQ(ReadFile(cache / "aaa"), a1);
  // With everything saved, the local dictionary has caught up with the remote one, both in memory
  // and on disk.
  EXPECT_EQ(File::fdic, File::wdic);
  EXPECT_EQ(LocalManifest(), File::wdic);

  NewRun();
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  // The source is unchanged, so the comparison with the saved manifest queues nothing.
  EXPECT_FALSE(File::CheckInNeedUpDate());

  // One changed value, one new name, one removed name.
  const std::string a2 = Bundle({{"a.txt", "A2"}}), c1 = Bundle({{"c.txt", "C1"}});
  NewRun();
  Publish({{"aaa", a2}, {"ccc", c1}});
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  EXPECT_EQ(File::updatelist, (std::vector<std::string>{"aaa", "ccc"}));
  // Only the manifest has been fetched so far; a queued bundle has no state until its own download
  // starts.
  EXPECT_EQ(File::abFileInfo["ccc"].state(), Rez2FileState::None);
  EXPECT_TRUE(Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty());
  EXPECT_EQ(ReadFile(cache / "aaa"), a2);
  EXPECT_TRUE(fs::exists(cache / "bbb"));  // never deleted
  // The update merges into the local manifest instead of replacing it: bbb is gone from the remote
  // one but keeps its file and its entry.
  EXPECT_TRUE(LocalManifest().Contains("bbb"));
  EXPECT_EQ(*LocalManifest().Find("aaa"), Sha(a2));
}

TEST_F(Cache, InterruptedUpdateResumesWithTheUnsavedBundles) {
  const std::string a = Bundle({{"a", "1"}}), b = Bundle({{"b", "2"}}), c = Bundle({{"c", "3"}});
  Publish({{"aaa", a}, {"bbb", b}, {"ccc", c}});
  // The manifest still lists bbb, so it is queued and its fetch then fails.
  fs::remove(source / "bbb");  // the source loses one bundle mid-release
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  EXPECT_EQ(Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()), (std::vector<std::string>{"bbb"}));
  EXPECT_EQ(File::abFileInfo["bbb"].state(), Rez2FileState::Failed);
  // A failed bundle gets no local entry, and that gap is what makes the next run queue it again.
  // ccc comes after bbb in the list and is still saved, so one failure does not end the update.
  EXPECT_FALSE(LocalManifest().Contains("bbb"));
  EXPECT_TRUE(LocalManifest().Contains("ccc"));

  NewRun();
  WriteFile(source / "bbb", b);
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  // aaa and ccc were recorded in the first run, so only the missing bundle is fetched.
  EXPECT_EQ(File::updatelist, (std::vector<std::string>{"bbb"}));
  EXPECT_TRUE(Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty());
  EXPECT_EQ(LocalManifest(), File::wdic);
}

TEST_F(Cache, FailedWriteKeepsTheOldFileAndManifestValue) {
  // A name whose temporary sibling is too long for the file system: the write cannot happen.
  const std::string name(250, 'n');
  // At 250 characters the name itself fits the usual limit of 255 bytes, so the old file can exist
  // while its longer temporary sibling cannot.
  WriteFile(cache / name, "old bytes");
  Rez2::Rez2Dic local;
  local.Set(name, Sha("old bytes"));
  WriteFile(cache / Rez2::Rez2LoadAB2Config::Manifest(), local.ToJson());
  Publish({{name, Bundle({{"x", "new"}})}});
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  EXPECT_EQ(Run(Rez2LoadAB2Downloader::DownloadAssetBundleList()), (std::vector<std::string>{name}));
  EXPECT_EQ(ReadFile(cache / name), "old bytes");
  // The old digest has to stay with the old bytes. Recording the new one would make the next
  // comparison skip a bundle that was never stored.
  EXPECT_EQ(*File::fdic.Find(name), Sha("old bytes"));
  EXPECT_EQ(LocalManifest(), local);
  // The bytes arrived but were not stored, so the state stops at Succeeded, short of Saved.
  EXPECT_EQ(File::abFileInfo[name].state(), Rez2FileState::Succeeded);
}

TEST_F(Cache, UnsafeAndCorruptEntriesAreRefused) {
  // Three ways to leave the cache folder: a leading parent step, an absolute path, and parent
  // steps behind a harmless first part, where ok/../../up comes down to ../up. The fourth name is
  // acceptable, but its content is wrong.
  WriteFile(source / Rez2::Rez2LoadAB2Config::Manifest(),
            R"({"../outside":"x","/tmp/abs":"y","ok/../../up":"z","good":")" + Sha("body") + "\"}");
  WriteFile(source / "good", "not the body");  // does not match its digest
  ASSERT_TRUE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
  const auto failed = Run(Rez2LoadAB2Downloader::DownloadAssetBundleList());
  EXPECT_EQ(failed, (std::vector<std::string>{"../outside", "/tmp/abs", "ok/../../up", "good"}));
  EXPECT_FALSE(fs::exists(root / "outside"));
  EXPECT_FALSE(fs::exists(cache / "good"));
  EXPECT_TRUE(Logged("refused bundle name outside the cache"));
  EXPECT_TRUE(Logged("does not match its manifest digest"));

  WriteFile(source / Rez2::Rez2LoadAB2Config::Manifest(), "{not json");
  // Text that is not JSON throws, while valid JSON that is no dictionary, such as a list, makes
  // the download return false.
  EXPECT_THROW(Run(Rez2LoadAB2Downloader::DownloadManifest()), Rez2::Rez2Error);
  WriteFile(source / Rez2::Rez2LoadAB2Config::Manifest(), "[1,2]");
  EXPECT_FALSE(Run(Rez2LoadAB2Downloader::DownloadManifest()));
}

TEST_F(Cache, FileStatesOnlyMoveForward) {
  Rez2::Rez2AB2FileInfo info;
  info.set_state(Rez2FileState::Loading);
  info.set_state(Rez2FileState::Saved);
  info.set_state(Rez2FileState::Loading);
  info.set_state(Rez2FileState::Saved);
  EXPECT_EQ(info.state(), Rez2FileState::Saved);
}

TEST_F(Cache, BundlesAndTypedAssets) {
  const std::string bundle = Bundle({{"Init.json", R"({"abNames":["x"]})"},
                                     {"art/Coin.png", "PNGDATA"},
                                     {"Home.json", R"({"name":"Home"})"},
                                     {"click.wav", "RIFF"},
                                     {"scenes/Level1.scene", "scene"}});
  Publish({{"content", bundle}});
  ASSERT_TRUE(Update());
  using Tool = Rez2::Rez2LoadAB2Tool;
  auto first = File::LoadLocalAB2File("content");
  ASSERT_NE(first, nullptr);
  // The second call returns the same object, so a bundle is opened once and then shared.
  EXPECT_EQ(File::LoadLocalAB2File("content"), first);
  auto init = Tool::GetTextAssetFile("Init", "content");
  EXPECT_EQ(init->text(), R"({"abNames":["x"]})");
  // Asset names match without regard to case and without the extension, so init finds Init.json.
  EXPECT_EQ(Tool::GetTextAssetFile("init", "content"), init);  // held by the bundle
  auto coin = Tool::GetSprite("Coin", "content");
  EXPECT_EQ(coin->text(), "PNGDATA");
  EXPECT_NE(Tool::GetSprite("Coin", "content"), coin);  // a copy each time
  EXPECT_EQ(Tool::GetTemplatesFile("Home", "content")->entry, "Home.json");
  EXPECT_EQ(Tool::GetAudioClip("click", "content")->text(), "RIFF");
  // A scene is found by part of its name and returned as the full entry path: Level matches
  // scenes/Level1.scene, while Level9 matches nothing.
  EXPECT_EQ(Tool::GetScene("Level", "content"), "scenes/Level1.scene");
  EXPECT_FALSE(Tool::GetScene("Level9", "content").has_value());
  EXPECT_THROW(Tool::GetSprite("Init", "content"), Rez2::Rez2Error);  // not a sprite
  EXPECT_THROW(Tool::GetTemplates("Home", "content"), Rez2::Rez2Error);  // no instantiator here

  // A bundle that cannot be read is remembered as none.
  WriteFile(cache / "broken", "not enciphered");
  EXPECT_EQ(File::LoadLocalAB2File("broken"), nullptr);
  WriteFile(cache / "broken", bundle);
  // The file on disk is now a good bundle, but the earlier failure still answers for this name.
  EXPECT_EQ(File::LoadLocalAB2File("broken"), nullptr);
  EXPECT_THROW(Tool::GetTextAssetFile("Init", "broken"), Rez2::Rez2Error);

  // A bundle of the same name loaded outside the cache is unloaded and loaded from the cache.
  Platform::ZipWriter empty;
  empty.Add("stale.txt", Rez2::Bytes{'s'});
  // This bundle holds only stale.txt, so finding Init at the end proves that the contents came
  // from the cache.
  auto outside = Rez2::Rez2AssetBundle::LoadFromMemory("content2", empty.Finish());
  WriteFile(cache / "content2", bundle);
  // The file was written directly, so its digest is entered by hand, as a completed download would
  // have done.
  File::fdic.Set("content2", Sha(bundle));
  auto fromCache = File::LoadLocalAB2File("content2");
  EXPECT_TRUE(outside->isUnloaded());
  EXPECT_TRUE(Logged("重复的bundle.name: content2"));
  ASSERT_NE(fromCache, nullptr);
  EXPECT_TRUE(fromCache->FindEntry("Init").has_value());
}

std::string ModuleBytes() { return LauncherTest::ReadFile(TEST_MODULE_PATH); }

TEST_F(Cache, CodeModulesLoadOnceAndOnlyWhenTheDigestMatches) {
  // Both entries hold the same working module, so when Other fails to load below, the altered
  // bundle is the cause and not the module.
  Publish({{"codebundle", Bundle({{"Game.dll.bytes", ModuleBytes()}, {"Other.dll.bytes", ModuleBytes()}})}});
  ASSERT_TRUE(Update());
  using Rez2::ABTools;
  ABTools::LoadAssembly("Game", "codebundle");
  auto module = ABTools::dllDic().at("game");
  // Module names are reduced to lower case without .dll.bytes, so Game, game.dll.bytes and GAME
  // share the key game and one loaded module.
  ABTools::LoadAssembly("game.dll.bytes", "codebundle");
  EXPECT_EQ(ABTools::dllDic().size(), 1u);
  EXPECT_EQ(ABTools::GetAssembly("GAME", "codebundle"), module);
  auto cls = Rez2::Rez2LoadAB2Tool::GetDll2Class("GameEntry", module);
  ASSERT_TRUE(cls.has_value());
  // The lookup gives an untyped address. The cast must match the function's real signature, since
  // nothing checks it.
  auto* run = reinterpret_cast<int (*)()>(ABTools::GetMethodInfo("Run", *cls, Rez2::Public | Rez2::Static));
  EXPECT_EQ(run(), 7);
  EXPECT_EQ(ABTools::GetMethodInfo("Run", "GameEntry", Rez2::Public | Rez2::Static), reinterpret_cast<void*>(run));
  // The flags must describe the method in full: Run is static, so asking for Public alone does not
  // find it.
  EXPECT_EQ(ABTools::GetMethodInfo("Run", "GameEntry", Rez2::Public), nullptr);
  EXPECT_FALSE(Rez2::Rez2LoadAB2Tool::GetDll2Class("NoClass", module).has_value());

  // The cached file altered after it was saved: nothing loads, the error is raised or logged.
  std::string cached = ReadFile(cache / "codebundle");
  // Flips one bit in the middle; the length stays the same, so it takes the digest to notice the
  // change.
  cached[cached.size() / 2] ^= 1;
  WriteFile(cache / "codebundle", cached);
  // LoadAssembly logs the mismatch and returns, whereas GetAssembly throws for the same bundle.
  ABTools::LoadAssembly("Other", "codebundle");
  EXPECT_FALSE(ABTools::dllDic().contains("other"));
  EXPECT_TRUE(Logged("does not match the local manifest"));
  EXPECT_THROW(ABTools::GetAssembly("Other", "codebundle"), Rez2::Rez2Error);
  EXPECT_EQ(Platform::CodeModule::Find("other"), nullptr);
}

TEST_F(Cache, UrlFormsOfEachSource) {
  WriteConfig("WebConfig", "参数,数值\n本地服务地址,http://127.0.0.1:9\n");
  using Config = Rez2::Rez2LoadAB2Config;
  // With the offline source, bundles resolve to the published folder as file URIs, while the
  // platform folder still uses the address from WebConfig. The space in the name becomes %20.
  EXPECT_EQ(Config::GetURL("b n"), "file://" + Rez2::Rez2HttpHelpers::UrlEncode(fs::absolute(source).string(), true) + "/b%20n");
  EXPECT_EQ(Config::GetPlatformFolderURL("Icon/x.png"), "http://127.0.0.1:9/Icon/x.png");
  Config::SetConfig("Android", Rez2::Rez2WebMode::Local);
  // In Local mode bundles come from the configured web address too, so the three URL functions
  // agree.
  EXPECT_EQ(Config::GetURL("x"), "http://127.0.0.1:9/x");
  EXPECT_EQ(Config::GetRootFolderUrl("x"), Config::GetPlatformFolderURL("x"));
  EXPECT_EQ(Config::PlatformName(), "Android");
}

TEST_F(Cache, ConfigurationFilesAndIconsFromAFileServer) {
  const std::string table = Rez2::AesDecryptConfig::MakeText("参数,数值\n本地服务地址,new\n");
  TestNet::LoopbackServer server([&](const std::string& path, int) {
    // The request names the table by its hashed folder and file names; any other path gets a 404.
    if (path == "/" + Hx("Config") + "/" + Hx("WebConfig") + ".bytes") return TestNet::Reply{200, table};
    if (path == "/Icon/star.png") return TestNet::Reply{200, "ICON"};
    return TestNet::Reply{404, ""};
  });
  // The server has to be running first, because its address is written into the table that the
  // launcher reads to find it.
  WriteConfig("WebConfig", "参数,数值\n本地服务地址," + server.Url("") + "\n");
  Rez2::Rez2LoadAB2Config::SetConfig("Linux", Rez2::Rez2WebMode::Local);
  using Loader = Rez2::Rez2LoadConfig2Downloader;
  EXPECT_TRUE(Run(Loader::DownloadFileConfig("WebConfig")));
  // The downloaded text is returned as it was served, still enciphered; deciphering is a later
  // step.
  EXPECT_EQ(Loader::GetConfigText("WebConfig"), table);
  EXPECT_TRUE(Run(Loader::DownloadIcon("star.png")));
  EXPECT_EQ(ReadFile(cache / "Icon" / "star.png"), "ICON");
  EXPECT_EQ(Run(Loader::GetIcon("star.png")), Rez2::Bytes({'I', 'C', 'O', 'N'}));
  EXPECT_FALSE(Run(Loader::GetIcon("none.png")).has_value());
  EXPECT_FALSE(Run(Loader::DownloadIcon("../../escape.png")));
  // One request for the table and one for star.png. Reading the cached icon, asking for an absent
  // one and refusing the path with parent steps must not reach the server.
  EXPECT_EQ(server.Requests(), 2);
}

}  // namespace
