// Hot update against a real file server: releases published with rez2pack, served by nginx on
// a loopback port, and the program updating one installed game from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "NginxServer.h"
#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged; a file that cannot be opened gives an empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// The stream is a temporary, so the file is flushed and closed before the function returns and a
// command started next sees all of it.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
// Changes the first occurrence only. A text that is not found fails the test, as the next release
// would otherwise be published without the change it is meant to carry.
void Replace(const fs::path& path, const std::string& from, const std::string& to) {
  std::string text = ReadText(path);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << path;
  WriteText(path, text.replace(at, from.size(), to));
}
// Adds a sprite to one bundle of the bundle list and a new bundle (one sprite) before it.
void AddSpriteAndBundle(const fs::path& path, const std::string& bundle, const std::string& sprite,
                        const std::string& added) {
  // The ordered form keeps the members in their written order, so the rewritten list differs from
  // the old one by the additions alone.
  nlohmann::ordered_json list = nlohmann::ordered_json::parse(ReadText(path));
  auto& bundles = list["bundles"];
  const auto at = std::find_if(bundles.begin(), bundles.end(), [&](const auto& b) { return b["name"] == bundle; });
  ASSERT_NE(at, bundles.end()) << bundle << " in " << path;
  (*at)["sprites"].push_back(sprite);
  // Has to come after the sprite is added: inserting into the array invalidates `at`.
  bundles.insert(at, nlohmann::ordered_json{{"name", added}, {"sprites", {"UI/Star"}}});
  WriteText(path, list.dump(2));
}
// The first sprite a bundle of the bundle list carries; empty when it has none.
std::string FirstSprite(const fs::path& path, const std::string& bundle) {
  // The contains() test is needed because indexing a constant object with a missing key is
  // undefined.
  const nlohmann::json list = nlohmann::json::parse(ReadText(path));
  for (const auto& b : list["bundles"])
    if (b["name"] == bundle && b.contains("sprites") && !b["sprites"].empty()) return b["sprites"][0].get<std::string>();
  return {};
}
// What the round after the tutorial cost: the tickets of the last save before it started (or
// those the launch started with) less those of the first save after; -1 without such a round.
int TicketsForTheRound(const ProgramRun& run, int startTickets = -1) {
  // `last` follows the tickets from save to save, and `before` freezes that value when the round
  // starts. With 118 in the last save before the start and 100 in the first one after it, the
  // result is 18.
  std::istringstream lines(run.output);
  int last = startTickets, before = -1;
  for (std::string line; std::getline(lines, line);) {
    // The tutorial announces itself as "round starts: the tutorial" and so does not match.
    if (line.find("round starts: game") != std::string::npos) before = last;
    const auto at = line.find(" tickets=");
    if (at == std::string::npos || line.find("saving #") == std::string::npos) continue;
    // The 9 is the length of " tickets=", so the reading begins at the first digit.
    last = std::atoi(line.c_str() + at + 9);
    // While `before` is -1 no round has begun, or no amount was known when it did, and the search
    // goes on.
    if (before >= 0) return before - last;
  }
  return -1;
}

// Command output ends with a line feed, which would break the paths and the JSON text it is put
// into.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Holds one installed game with its own release key, a folder of published releases and a server
// in front of it. A test edits `content` and `assets`, publishes them under a release name and
// launches the game against that name; the data folder stays the same, so the cache carries over
// from launch to launch.
class HotUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TestNet::NginxServer::Program().empty()) GTEST_SKIP() << "nginx is not installed (scripts/setup installs it)";
    const fs::path source = BINGO_SOURCE_DIR;
    const fs::path installed = fs::path(BINGO_PROGRAM).parent_path() / "data";
    // Tables, bundle list and pictures are copied because the test rewrites them; the source tree
    // and the installed pictures stay as they are.
    fs::copy(source / "content", content, fs::copy_options::recursive);
    fs::create_directories(assets);
    fs::copy(installed / "Sprites", assets / "Sprites", fs::copy_options::recursive);
    // The installed read-only data, with the release key in its settings.
    const ProgramRun key = RunCommand(Rez2Pack("keygen --out " + (work / "keys" / "release.pem").string()));
    // The output of this command is needed further down: it goes into the settings as the public
    // key.
    ASSERT_TRUE(key.Exited(0)) << key.output;
    fs::create_directories(readOnly);
    // The installed data is linked, not copied, with the exception of the settings: writing
    // through a link would change the installed file itself.
    for (const auto& e : fs::directory_iterator(installed))
      if (e.path().filename() != "settings.json") fs::create_directory_symlink(e.path(), readOnly / e.path().filename());
    std::string settings = ReadText(installed / "settings.json");
    const auto at = settings.find("\"releasePublicKey\": \"\"");
    // The shipped settings must have an empty key here, or there is nothing to fill in.
    ASSERT_NE(at, std::string::npos);
    // 22 is the length of the searched text, from the first quote of the name to the last quote of
    // the empty value.
    settings.replace(at, 22, "\"releasePublicKey\": \"" + Trimmed(key.output) + "\"");
    WriteText(readOnly / "settings.json", settings);
    server = std::make_unique<TestNet::NginxServer>(pub, work / "nginx");
  }

  // Error output is merged in, so a failing command explains itself in the test's message.
  static std::string Rez2Pack(const std::string& args) { return std::string(REZ2PACK_PATH) + " " + args + " 2>&1"; }
  std::string Settings() const { return (content / "settings.json").string(); }
  // Asks rez2pack itself for the stored name, so the test holds no second copy of the naming rule.
  // Each call starts a process.
  std::string Stored(const std::string& logical) const {
    return Trimmed(RunCommand(Rez2Pack("name --settings " + Settings() + " " + logical)).output);
  }
  // Publishes `content` and `assets` as they are at this moment, so edits have to be made before
  // the call. The path of the signing key is set in the environment of this one command.
  ProgramRun Publish(const std::string& release) const {
    return RunCommand("REZ2_SIGNING_KEY_FILE=" + (work / "keys" / "release.pem").string() + " " +
                      Rez2Pack("publish --settings " + Settings() + " --content " + content.string() + " --assets " +
                               assets.string() + " --out " + pub.string() + " --release " + release +
                               " --module Boot=" + BINGO_MODULE_BOOT + " --module Game=" + BINGO_MODULE_GAME));
  }
  // `releasePath` becomes part of the address: "r1" leads to /r1/local and "slow/r4" to
  // /slow/r4/local. Clock and seed are the same in each launch, so what changes between launches
  // is the release and the data folder.
  std::string LaunchCommand(const std::string& releasePath, const std::string& shots = "") const {
    return std::string(BINGO_PROGRAM) + " --headless --autoplay --games 1 --cards 2 --seed 7 --now 2026-12-22T09:00:00 --data-dir " +
           data.string() + " --content-dir " + readOnly.string() + " --content-source local=" +
           server->Url("/" + releasePath + "/local") + (shots.empty() ? "" : " --screenshot-dir " + (work / shots).string()) +
           " 2>&1";
  }
  ProgramRun Launch(const std::string& releasePath, const std::string& shots = "") const {
    return RunCommand(LaunchCommand(releasePath, shots));
  }
  // How green the home screen's card picture is (ImageMagick); none without ImageMagick.
  std::optional<double> CardGreen(const std::string& shots) const {
    // Measures a cut of 60 by 60 pixels at (220, 355) as a mean from 0 to 1. If `convert` is
    // missing, the first part of the command fails and no value is returned.
    const ProgramRun r = RunCommand("command -v convert >/dev/null && convert " + (work / shots / "home.png").string() +
                                    " -crop 60x60+220+355 -format '%[fx:mean.g]' info:");
    if (!r.Exited(0) || r.output.empty()) return std::nullopt;
    return std::atof(r.output.c_str());
  }

  // The bundles (stored names) the last launch fetched from the release, in order.
  std::vector<std::string> BundlesFetched(const std::string& release) const {
    // Goes through the whole request log, so it covers a single launch only if ClearLog was called
    // before it.
    std::vector<std::string> names;
    const std::string prefix = "/" + release + "/local/";
    const std::string configs = Stored("Config") + "/";
    for (const auto& path : server->Requests()) {
      if (path.rfind(prefix, 0) != 0) continue;
      const std::string name = path.substr(prefix.size());
      const std::string manifest = Stored("manifest");
      // Compares beginnings, so the signature file, named like the manifest with an ending added,
      // is left out as well.
      if (name.rfind(configs, 0) == 0 || name.rfind(manifest, 0) == 0) continue;  // tables, manifest, index, signatures
      names.push_back(name);
    }
    return names;
  }
  // Reads the cached file as it is stored, still sealed, so it can be compared directly with the
  // published one.
  std::string Cached(const std::string& logical) const { return ReadText(data / "content-cache" / Stored(logical)); }
  std::string Published(const std::string& release, const std::string& logical) const {
    return ReadText(pub / release / "local" / Stored(logical));
  }
  static void ExpectPlayed(const ProgramRun& run) {
    // Shows at most the last 4000 characters; the size is compared first because the subtraction
    // would wrap around for a shorter output.
    ASSERT_TRUE(run.summary.is_object()) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_TRUE(run.Exited(0));
    EXPECT_TRUE(run.summary["ok"].get<bool>()) << run.summary.dump();
  }

  // Must stay the first member: the paths below are built from it in order of declaration. Members
  // are destroyed in reverse, so the server goes before the folder it works in.
  TestSupport::TempFolder work{"e2e-hot-update"};
  fs::path content = work / "content", assets = work / "assets", pub = work / "pub", readOnly = work / "readonly",
           data = work / "data";
  std::unique_ptr<TestNet::NginxServer> server;
};

// One long test, because its steps build on each other: r1 fills the cache, r2 updates it, r3 is
// altered on the server and must be refused, and r4 is cut off by the server stopping. Moving a
// step changes what the cache holds for those after it.
TEST_F(HotUpdate, ReleasesReachTheInstalledGameAndWhatDoesNotCheckOutNeverDoes) {
  // First launch: every file of the release comes from the server, and a round is played.
  const ProgramRun first = Publish("r1");
  ASSERT_TRUE(first.Exited(0)) << first.output;
  EXPECT_TRUE(first.Has("release r1 (first)")) << first.output;
  // The bucket's form: the same files under the stored platform and app version.
  const fs::path bucket = pub / "r1" / "storage" / Stored("Linux");
  EXPECT_EQ(ReadText(bucket / Stored("1.0.0") / Stored("manifest")), ReadText(pub / "r1" / "local" / Stored("manifest")));
  EXPECT_TRUE(fs::exists(bucket / Stored("1.0.0") / (Stored("manifest") + ".sig")));
  EXPECT_TRUE(fs::exists(bucket / Stored("1.0.0") / Stored("Config") / (Stored("BingoGameConfig") + ".bytes")));
  ProgramRun run = Launch("r1", "shots1");
  ExpectPlayed(run);
  // Both sets hold request paths, so each published file can be looked up among those fetched;
  // further requests do no harm.
  std::set<std::string> published, fetched;
  for (const auto& e : fs::recursive_directory_iterator(pub / "r1" / "local"))
    if (e.is_regular_file()) published.insert("/r1/local/" + fs::relative(e.path(), pub / "r1" / "local").generic_string());
  for (const auto& p : server->Requests()) fetched.insert(p);
  std::set<std::string> tables;  // the launcher's own tables other than the web table are not fetched
  for (const char* t : {"LaunchConfig", "SDKTokenConfig", "FamilyConfig"})
    tables.insert("/r1/local/" + Stored("Config") + "/" + Stored(t) + ".bytes");
  for (const auto& p : published) {
    if (!tables.contains(p)) {
      EXPECT_TRUE(fetched.contains(p)) << p << " was not fetched";
    }
  }
  EXPECT_EQ(Cached("taskpanel"), Published("r1", "taskpanel"));
  EXPECT_EQ(TicketsForTheRound(run), 18) << "two cards cost 18 tickets in the first release";

  // Kept for the second launch, whose round may start before any save of that run has shown an
  // amount.
  const int ticketsAfterFirst = run.summary["tickets"].get<int>();

  // A second release: one table row, one bundle's sprite, one new bundle.
  Replace(content / "tables" / "BingoGameConfig.csv", "TwoCards,2,18", "TwoCards,2,17");
  // The bundle now carries the home screen's card picture, drawn as a red gift box.
  fs::copy_file(assets / "Sprites/minigames/Box.png", assets / "Sprites/bingo/MiniCard.png",
                fs::copy_options::overwrite_existing);
  // Gives the existing bundle one more sprite and puts the new bundle in front of it, so the
  // update has both a changed and an added bundle to fetch.
  AddSpriteAndBundle(content / "bundles.json", "taskpanel", "bingo/MiniCard", "eventpanel");
  const ProgramRun second = Publish("r2");
  ASSERT_TRUE(second.Exited(0)) << second.output;
  EXPECT_TRUE(second.Has("against r1: 1 added, 6 changed, 0 removed")) << second.output;
  EXPECT_TRUE(second.Has("added " + Stored("eventpanel") + " (bundle eventpanel)")) << second.output;
  EXPECT_TRUE(second.Has(" (bundle taskpanel)")) << second.output;
  EXPECT_TRUE(second.Has(" (table BingoGameConfig)")) << second.output;
  EXPECT_TRUE(fs::exists(pub / "r1" / "local")) << "the first release stays beside the second";

  // Drops the requests of the first launch, which fetched everything.
  server->ClearLog();
  run = Launch("r2", "shots2");
  ExpectPlayed(run);
  std::vector<std::string> bundles = BundlesFetched("r2");
  // Both lists are sorted, because the order of fetching is not what is checked here.
  std::sort(bundles.begin(), bundles.end());
  std::vector<std::string> changed{Stored("taskpanel"), Stored("eventpanel")};
  std::sort(changed.begin(), changed.end());
  EXPECT_EQ(bundles, changed) << "only the changed and the new bundle; the rest from the cache";
  EXPECT_EQ(Cached("taskpanel"), Published("r2", "taskpanel"));
  EXPECT_EQ(Cached("eventpanel"), Published("r2", "eventpanel"));
  EXPECT_TRUE(run.Has("load ab name : " + Stored("taskpanel"))) << "the new sprite's bundle is loaded";
  EXPECT_FALSE(run.Has("bundle " + Stored("taskpanel") + " not loaded"));
  const fs::path table = data / "content-cache" / Stored("Config") / (Stored("BingoGameConfig") + ".bytes");
  // The cached table is enciphered, so rez2pack has to turn it back before the row can be looked
  // for.
  EXPECT_TRUE(RunCommand(Rez2Pack("decipher --settings " + Settings() + " " + table.string())).Has("TwoCards,2,17"));
  EXPECT_EQ(TicketsForTheRound(run, ticketsAfterFirst), 17) << "the changed table row is what the player pays";
  // The two limits lie apart, so one unchanged picture cannot satisfy both: anything above 0.75
  // fails the second check.
  if (const auto before = CardGreen("shots1"), after = CardGreen("shots2"); before && after) {
    EXPECT_GT(*before, 0.75) << "the card picture of the installed data";
    EXPECT_LT(*after, 0.6) << "the updated bundle's picture on the home screen";
  }

  // A bundle changed on the server without republishing: fetched, refused, not cached.
  const std::string prizeSprite = FirstSprite(content / "bundles.json", "prizepanel");
  // An empty name would make the copy below write to "Sprites/.png", and the bundle would not
  // change.
  ASSERT_FALSE(prizeSprite.empty());
  // The bundle must really differ in r3. If it equalled the cached one, the launch would have no
  // reason to fetch it and the altered body would go unnoticed.
  fs::copy_file(assets / "Sprites/UI/Star.png", assets / ("Sprites/" + prizeSprite + ".png"), fs::copy_options::overwrite_existing);
  ASSERT_TRUE(Publish("r3").Exited(0));
  std::string body = Published("r3", "prizepanel");
  // Flips one bit in the middle and keeps the length, so the difference shows in the digest and
  // not in the size.
  body[body.size() / 2] ^= 0x20;
  WriteText(pub / "r3" / "local" / Stored("prizepanel"), body);
  // A table changed on the server too: enciphered properly, but not the signed one.
  const fs::path servedTable = pub / "r3" / "local" / Stored("Config") / (Stored("BingoGameConfig") + ".bytes");
  Replace(content / "tables" / "BingoGameConfig.csv", "TwoCards,2,17", "TwoCards,2,1");
  fs::remove(servedTable);  // a new file, not the storage form's hard link
  ASSERT_TRUE(RunCommand(Rez2Pack("config --settings " + Settings() + " " + (content / "tables" / "BingoGameConfig.csv").string() +
                                  " " + servedTable.string())).Exited(0));
  // Puts the row back after the altered table has been written to the server, so r4 is published
  // with the price of 17 again.
  Replace(content / "tables" / "BingoGameConfig.csv", "TwoCards,2,1", "TwoCards,2,17");
  // The cached state ahead of the launch, to show afterwards that neither the bundle nor the
  // manifest was replaced.
  const std::string before = Cached("prizepanel");
  const std::string manifestBefore = ReadText(data / "content-cache" / Stored("manifest"));
  server->ClearLog();
  run = Launch("r3");
  ExpectPlayed(run);
  // Shows that the launch did fetch from r3, so the old cache below is the result of a refusal and
  // not of a missing attempt.
  EXPECT_FALSE(BundlesFetched("r3").empty());
  EXPECT_TRUE(run.Has("bundle " + Stored("prizepanel") + " does not match its manifest digest; not saved"));
  EXPECT_EQ(Cached("prizepanel"), before);
  EXPECT_EQ(ReadText(data / "content-cache" / Stored("manifest")), manifestBefore);
  EXPECT_TRUE(run.Has("configuration refused: " + Stored("Config") + "/" + Stored("BingoGameConfig") +
                      ".bytes does not match the signed index"));
  // Looks for 17, because "TwoCards,2,1" is also the beginning of the right row and would match
  // either way.
  EXPECT_TRUE(RunCommand(Rez2Pack("decipher --settings " + Settings() + " " + table.string())).Has("TwoCards,2,17"));

  // The manifest rewritten to name the changed body, without the release key: refused whole.
  auto manifest = nlohmann::ordered_json::parse(ReadText(pub / "r3" / "local" / Stored("manifest")));
  const ProgramRun digest = RunCommand("sha256sum " + (pub / "r3" / "local" / Stored("prizepanel")).string());
  ASSERT_TRUE(manifest.contains(Stored("prizepanel")));
  // sha256sum prints 64 hex digits and then the file name; the digits alone are the digest. The
  // altered body and the manifest now agree with each other.
  manifest[Stored("prizepanel")] = digest.output.substr(0, 64);
  // The signature file is left as published, so it belongs to the earlier manifest text and no
  // longer to this one.
  WriteText(pub / "r3" / "local" / Stored("manifest"), manifest.dump());
  server->ClearLog();
  run = Launch("r3");
  ExpectPlayed(run);
  EXPECT_TRUE(run.Has("manifest refused: its signature does not verify")) << "signed releases";
  // With the manifest refused, no bundle may even be asked for.
  EXPECT_TRUE(BundlesFetched("r3").empty());
  EXPECT_EQ(Cached("prizepanel"), before);
  EXPECT_TRUE(run.Has("shows the tip \"Network connection timeout...\""));

  // The server stopped while the launch fetches a release's tables: the game plays from its
  // cache and tells the player.
  const std::string shopSprite = FirstSprite(content / "bundles.json", "shoppanel");
  ASSERT_FALSE(shopSprite.empty());
  fs::copy_file(assets / "Sprites/UI/Star.png", assets / ("Sprites/" + shopSprite + ".png"), fs::copy_options::overwrite_existing);
  const ProgramRun fourth = Publish("r4");
  ASSERT_TRUE(fourth.Exited(0));
  // Makes sure that r4 has a new shop bundle; otherwise the cache comparison at the end would hold
  // without any update having been cut short.
  ASSERT_TRUE(fourth.Has(" (bundle shoppanel)")) << fourth.output;
  const std::string shopBefore = Cached("shoppanel");
  server->ClearLog();
  // The launch runs on another thread, because the command blocks until the program ends and the
  // server has to be stopped in the meantime.
  auto launch = std::async(std::launch::async, [&] { return RunCommand(LaunchCommand("slow/r4")); });
  // Waits for the first request, so the stop falls into a running update. It looks every 10 ms, at
  // most 600 times, so it gives up after about 6 seconds.
  for (int i = 0; i < 600 && server->Requests().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  server->Stop();
  // Blocks until the program has ended, so the cache is read below when nothing writes to it any
  // more.
  run = launch.get();
  ExpectPlayed(run);
  EXPECT_TRUE(run.Has("shows the tip \"Network connection timeout...\""));
  EXPECT_EQ(Cached("shoppanel"), shopBefore);
}

}  // namespace
