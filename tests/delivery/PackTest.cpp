// rez2pack pack: what it writes into the read-only data folder, and how it refuses bad input.
#include "DeliveryFixture.h"
#include "launcher/Rez2Manifest.h"
#include "platform/archive/Zip.h"
#include "platform/crypto/Crypto.h"

namespace {

// The outcome of one pack run: the exit code and what it printed on standard error.
struct PackRun {
  int code;
  std::string err;
};

// Joins the command without quotes and lets the shell split it at blanks, so `extra` may hold
// several options or none, and the paths must contain no blanks. `extra` comes last, after a
// complete set of good options, so a test states just what differs.
PackRun Pack(const fs::path& out, const std::string& extra) {
  const std::string src = BINGO_SOURCE_DIR;
  // The error text goes beside the output folder, not into it: for root/out it is root/out.err.
  const fs::path errFile = out.string() + ".err";
  const std::string command = std::string(REZ2PACK_PATH) + " pack --settings " + src + "/content/settings.json" +
                              " --content " + src + "/content --out " + out.string() + " --assets " + ASSETS_DIR +
                              " --module Boot=" + BOOT_MODULE_PATH + " --module Game=" + GAME_MODULE_PATH + " " +
                              extra + " > /dev/null 2> " + errFile.string();
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
  // and WEXITSTATUS turns it back into 2.
  return {WEXITSTATUS(status), DeliveryTest::ReadText(errFile)};
}

// Lists the entry names of a sealed bundle: the stored bytes are decrypted in memory with the
// content key, and the result is read as a zip.
std::vector<std::string> EntriesOf(const fs::path& sealedFile) {
  const std::string sealed = DeliveryTest::ReadText(sealedFile);
  auto zip = Platform::ZipReader::Open(Rez2::Rez2AESTool::AesDecrypt(Rez2::Bytes(sealed.begin(), sealed.end()),
                                                                     Rez2::Rez2AESTool::ContentKey()));
  return zip->Names();
}

TEST_F(DeliveryTest, PackWritesTheWholePackagedContent) {
  // Configuration files: the same enciphered text in the packaged folder and built in.
  for (const auto& name : GameTableNames()) {
    const std::string plain = ReadText(fs::path(BINGO_SOURCE_DIR) / "content/tables" / (name + ".csv"));
    EXPECT_EQ(Rez2::AesDecryptConfig::GetText(ReadText(PackagedConfig(name))), plain) << name;
    // Compares the enciphered bytes, so both places must hold the same cipher text and not merely
    // the same table.
    EXPECT_EQ(ReadText(BuiltInConfig(name)), ReadText(PackagedConfig(name))) << name;
  }
  for (const char* name : {"WebConfig", "LaunchConfig", "SDKTokenConfig", "FamilyConfig"})
    EXPECT_TRUE(fs::exists(PackagedConfig(name)) && fs::exists(BuiltInConfig(name))) << name;

  // The manifest lists every bundle with the digest of its stored file.
  const auto manifest = Rez2::Rez2Dic::Parse(ReadText(Packaged() / Hx("manifest")));
  // An assertion that stops the test, because the lines below dereference the manifest.
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->size(), 6u);
  // The digest covers the file as it lies in the folder, still sealed, so it can be checked
  // without the content key.
  for (const auto& [stored, digest] : manifest->Entries())
    EXPECT_EQ(Platform::Crypto::ToHex(Platform::Crypto::Sha256File((Packaged() / stored).string())), digest);

  // The whole list is compared: Boot is handed to the packer too, but must not be in this bundle.
  EXPECT_EQ(EntriesOf(Packaged() / Hx("_dll")), std::vector<std::string>{"Game.dll.bytes"});
  const auto init = EntriesOf(Packaged() / Hx("init"));
  EXPECT_NE(std::find(init.begin(), init.end(), "Init.json"), init.end());
  EXPECT_NE(std::find(init.begin(), init.end(), "layouts/SaveManager.json"), init.end());
  const auto prize = EntriesOf(Packaged() / Hx("prizepanel"));
  for (const char* entry : {"Sprites/prizes/SlotPlate.png", "layouts/PrizePanel.json", "layouts/MyPrizeItem.json"})
    EXPECT_NE(std::find(prize.begin(), prize.end(), entry), prize.end()) << entry;

  // The boot module is stored byte for byte, and its digest file holds the bare hex text, without
  // a line feed.
  EXPECT_EQ(ReadText(ro / "Boot.dll.bytes"), ReadText(BOOT_MODULE_PATH));
  EXPECT_EQ(ReadText(ro / "Boot.dll.sha256"), Platform::Crypto::ToHex(Platform::Crypto::Sha256File(BOOT_MODULE_PATH)));
  // rfind with position 0 tries the start of the text alone, which makes it a prefix test.
  for (const char* meta : {"runtime.meta", "collections.meta", "text.meta"})
    EXPECT_EQ(ReadText(ro / (std::string(meta) + ".bytes")).rfind("REZ2-METADATA 1\n", 0), 0u) << meta;
}

TEST_F(DeliveryTest, PackRefusesBadInputWithOneLineAndKeepsTheOldOutput) {
  const fs::path out = root / "out";
  // A good run first: its manifest is what each refused run must leave as it was.
  ASSERT_EQ(Pack(out, "").code, 0);
  const std::string manifest = ReadText(out / Hx("Offline2B") / Hx("manifest"));

  const std::string good = ReadText(fs::path(BINGO_SOURCE_DIR) / "content/bundles.json");
  // The cases address bundles by position: 0 is init, 1 is the one given a further module, 2 is
  // withdrawpanel. Reordering bundles.json means adjusting them.
  auto json = nlohmann::ordered_json::parse(good);
  // A null `change` stands for a file that is not JSON at all.
  struct Case {
    const char* what;
    std::function<void(nlohmann::ordered_json&)> change;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"not JSON", nullptr, "not valid JSON"},
      {"no init bundle", [](auto& j) { j["bundles"].erase(0); }, "the init bundle \"init\" is missing"},
      {"unknown bundle in abNames", [](auto& j) { j["bundles"][0]["init"]["abNames"].push_back("nosuch"); },
       "nosuch is not a bundle"},
      {"init object not a template", [](auto& j) { j["bundles"][0]["init"]["initNames"].push_back("ShopPanel"); },
       "ShopPanel is not a template of the init bundle"},
      {"unsafe sprite", [](auto& j) { j["bundles"][2]["sprites"].push_back("../secret"); }, "is not a plain name"},
      {"missing template", [](auto& j) { j["bundles"][2]["templates"].push_back("NoSuchPanel"); }, "no template NoSuchPanel"},
      {"bundle twice", [](auto& j) { j["bundles"].push_back(j["bundles"][2]); }, "withdrawpanel is listed twice"},
      {"module not given", [](auto& j) { j["bundles"][1]["modules"].push_back("Other"); }, "module Other is not given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that one edit does not carry over into the next.
    auto changed = json;
    if (c.change) c.change(changed);
    const fs::path file = root / "bundles.json";
    WriteText(file, c.change ? changed.dump() : "{ not json");
    const PackRun run = Pack(out, "--bundles " + file.string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Exactly one line feed: the refusal is a single finished line, with nothing before or after
    // it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(ReadText(out / Hx("Offline2B") / Hx("manifest")), manifest);
  }
  // A module without "=path" is refused, although the same command already names Game properly.
  EXPECT_EQ(Pack(out, "--module Game").code, 2);
}

}  // namespace
