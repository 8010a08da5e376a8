/*
 * Checks how Resources finds an asset by name: in the cache, then in loaded bundles from newest to
 * oldest, then in the folder. The fixture points the global Resources state at a temporary folder,
 * registers a loader for its own Blob type and captures diagnostics. Bundles are zip archives
 * built in memory, so no test needs prepared files. Misses are expected as warnings and failing
 * loaders or bundles as errors, with a null result in both cases.
 */
#include <gtest/gtest.h>

#include "platform/archive/Zip.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/AudioClip.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "support/DiagnosticsCapture.h"
#include "support/TempFolder.h"

using namespace Platform;
using Level = Diagnostics::Level;

namespace {

// An asset type of the test, registered with its own extension.
struct Blob {
  // SetUp registers the loader under this same string, so the two must change together.
  static constexpr std::string_view AssetType = "Blob";
  std::string name, content;
};

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resources is global, so what an earlier test left is dropped before the folder and the
    // loader are set.
    Resources::Reset();
    Resources::SetFolder(folder.Path());
    Resources::RegisterLoader(
        "Blob",
        [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
          std::string content(bytes.begin(), bytes.end());
          // The content "broken" makes the loader throw, which lets a test choose a loader failure
          // just by what it writes.
          if (content == "broken") throw std::runtime_error("bad blob");
          return std::make_shared<Blob>(Blob{name, content});
        },
        {".blob"});
  }
  void TearDown() override {
    // Loaded bundles are global too. One left behind would hide folder files from the next test
    // and block its own bundle of the same name.
    AssetBundle::UnloadAllAssetBundles();
    Resources::Reset();
  }
  std::shared_ptr<AssetBundle> MakeBundle(std::vector<std::pair<std::string, std::string>> entries,
                                          std::string name = "test") {
    ZipWriter zip;
    for (auto& [entry, content] : entries) zip.Add(entry, Bytes(content));
    return AssetBundle::LoadFromMemory(zip.Finish(), std::move(name));
  }
  TestSupport::TempFolder folder{"bingo-resources"};
  TestSupport::DiagnosticsCapture diagnostics;
};

}  // namespace

TEST_F(ResourcesTest, LoadsFromTheFolderByNameWithTheTypesExtensionsAndCaches) {
  folder.Write("Texts/hello.txt", "hi there");
  folder.Write("Data/table.csv", "a,b\n1,2\n");
  folder.Write("Sprites/Ball_B.blob", "ball");
  folder.Write("Sounds/Click.wav", "RIFF");

  auto hello = Resources::Load<TextAsset>("Texts/hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->text(), "hi there");
  EXPECT_EQ(hello->name(), "Texts/hello");
  EXPECT_EQ(Resources::Load<TextAsset>("Data/table.csv")->text(), "a,b\n1,2\n") << "a full file name works too";
  EXPECT_EQ(Resources::Load<Blob>("Sprites/Ball_B")->content, "ball");
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Click")->encoded(), Bytes("RIFF"));

  folder.Write("Texts/hello.txt", "changed");
  // This compares pointers: the second load must return the very same object, although the file
  // has changed on disk.
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello"), hello) << "cached";
  Resources::ClearCache();
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/hello")->text(), "changed");
  EXPECT_TRUE(diagnostics.entries.empty());
}

TEST_F(ResourcesTest, AMissIsNullWithOneWarning) {
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/none"));
  // Asking again for the same missing name must not add a second warning.
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/none"));
  ASSERT_EQ(diagnostics.entries.size(), 1u);
  EXPECT_EQ(diagnostics.entries[0].level, Level::Warning);
  EXPECT_NE(diagnostics.entries[0].message.find("TextAsset \"Texts/none\""), std::string::npos);

  folder.Write("Sprites/Ball.png", "not a blob extension");
  EXPECT_FALSE(Resources::Load<Blob>("Sprites/Ball")) << "only the type's own extensions are tried";
  EXPECT_FALSE(Resources::TryLoadRaw("Blob", "Sprites/Other"));
  // The two entries are the warnings for "Texts/none" and "Sprites/Ball"; the TryLoadRaw miss
  // added none.
  EXPECT_EQ(diagnostics.entries.size(), 2u) << "TryLoadRaw leaves the report to its caller";
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefused) {
  TestSupport::TempFolder outside{"bingo-outside"};
  outside.Write("secret.txt", "secret");
  // The file exists and this name leads to it when both temporary folders share a parent, so a
  // null result shows a refusal and not a plain miss.
  const std::string escape = "../" + outside.Path().filename().string() + "/secret.txt";
  for (const std::string& name : {escape, (outside.Path() / "secret.txt").string(), std::string("a//b"),
                                  std::string("a\\b"), std::string("./x"), std::string()}) {
    EXPECT_FALSE(Resources::Load<TextAsset>(name)) << name;
    EXPECT_FALSE(Resources::IsSafeName(name)) << name;
  }
  EXPECT_TRUE(Resources::IsSafeName("Sprites/Ball_B"));
}

TEST_F(ResourcesTest, ALoaderFailureIsAnErrorNamingTheFile) {
  folder.Write("Sprites/Bad.blob", "broken");
  EXPECT_FALSE(Resources::Load<Blob>("Sprites/Bad"));
  ASSERT_EQ(diagnostics.Count(Level::Error), 1);
  const std::string& m = diagnostics.entries.back().message;
  EXPECT_NE(m.find("Sprites/Bad.blob"), std::string::npos) << m;
  EXPECT_NE(m.find("bad blob"), std::string::npos) << m;
  EXPECT_FALSE(Resources::Load<Blob>("Nothing/Here"));
  EXPECT_FALSE(Resources::LoadRaw("NoSuchType", "x"));
  // A missing file and an unregistered type both count as misses, so they give warnings and leave
  // the error count at one.
  EXPECT_EQ(diagnostics.Count(Level::Warning), 2);
}

TEST_F(ResourcesTest, BundlesFromBytesComeBeforeTheFolderUntilUnloaded) {
  folder.Write("Texts/greeting.txt", "from folder");
  auto bundle = MakeBundle({{"Texts/greeting.txt", "from bundle"}, {"Sprites/Star.blob", "star"}}, "ui");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "ui");
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Texts/greeting.txt", "Sprites/Star.blob"}));
  EXPECT_TRUE(bundle->Contains("Sprites/Star"));
  EXPECT_TRUE(bundle->Contains("Sprites/Star.blob"));
  // The name must match a whole entry, with or without its extension; a mere prefix is not enough.
  EXPECT_FALSE(bundle->Contains("Sprites/St"));
  EXPECT_EQ(bundle->LoadAsset<Blob>("Sprites/Star")->content, "star");
  EXPECT_EQ(bundle->LoadAsset<Blob>("Sprites/Star")->name, "Sprites/Star");

  EXPECT_EQ(Resources::Load<TextAsset>("Texts/greeting")->text(), "from bundle");
  EXPECT_EQ(Resources::Load<Blob>("Sprites/Star")->content, "star");

  auto patch = MakeBundle({{"Texts/greeting.txt", "from patch"}}, "patch");
  // The greeting from "ui" is still cached, so without this call the load below would return it
  // and never reach the new bundle.
  Resources::ClearCache();
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/greeting")->text(), "from patch") << "the newest bundle first";
  // No ClearCache follows, yet the next load must give "from bundle": unloading has to drop the
  // bundle's assets from the cache as well.
  patch->Unload();

  auto kept = Resources::Load<TextAsset>("Texts/greeting");
  EXPECT_EQ(kept->text(), "from bundle");
  bundle->Unload();
  EXPECT_FALSE(bundle->isLoaded());
  // The caller's shared pointer keeps the asset alive after both the bundle and the cache have let
  // go of it.
  EXPECT_EQ(kept->text(), "from bundle") << "assets handed out outlive their bundle";
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/greeting")->text(), "from folder");
  EXPECT_FALSE(Resources::Load<Blob>("Sprites/Star"));
  // The bundle object itself stays usable after Unload, but it answers with null.
  EXPECT_FALSE(bundle->LoadAsset<Blob>("Sprites/Star"));
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(ResourcesTest, BadBundlesAreRefusedWithAnError) {
  EXPECT_FALSE(AssetBundle::LoadFromMemory(Bytes("not a zip at all"), "junk"));
  // The returned pointer is dropped at once, yet the bundle stays loaded and keeps its name taken,
  // as the next line needs.
  ASSERT_TRUE(MakeBundle({{"a.txt", "a"}}, "same"));
  EXPECT_FALSE(MakeBundle({{"b.txt", "b"}}, "same")) << "a second bundle of a loaded name";
  ASSERT_EQ(diagnostics.Count(Level::Error), 2);
  EXPECT_NE(diagnostics.entries[0].message.find("junk"), std::string::npos);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

  auto bundle = MakeBundle({{"Sprites/Bad.blob", "broken"}}, "bad-asset");
  EXPECT_FALSE(bundle->LoadAsset<Blob>("Sprites/Bad"));
  // For an asset from a bundle the error gives the bundle's name, a colon and the full entry name.
  EXPECT_NE(diagnostics.entries.back().message.find("bad-asset:Sprites/Bad.blob"), std::string::npos)
      << diagnostics.entries.back().message;
}
