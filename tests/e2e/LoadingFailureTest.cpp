// The real program on a damaged copy of its read-only data folder: the bot's run ends at
// once with the loading screen's message as its error and exit code 1, never by a signal, a
// hang or an abort; a headless run writes its screenshot and exits 1 with the cause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(BINGO_PROGRAM).parent_path() / "data";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The message the loading screen's template shows on a failure.
std::string TemplateMessage() {
  const auto layout = nlohmann::json::parse(ReadText(kData / "layouts/LoadingPanel.json"));
  for (const auto& child : layout["children"])
    if (child["name"] == "Failure")
      for (const auto& part : child["children"])
        if (part["name"] == "Message") return part["components"][0]["text"];
  return {};
}

// The stored name of a logical name, as the packing tool computes it.
std::string Stored(const std::string& logical) {
  const ProgramRun run = RunCommand(std::string(REZ2PACK_PATH) + " name --settings " + (kData / "settings.json").string() +
                                    " " + logical);
  return run.output.substr(0, run.output.find('\n'));
}
// A file of the packaged-content folder.
fs::path Packaged(const fs::path& ro, const std::string& logical) { return ro / Stored("Offline2B") / Stored(logical); }

struct Damage {
  const char* what;
  std::function<void(const fs::path&)> damage;
};

TEST(LoadingFailure, DamagedContentEndsTheRunWithTheMessageAndExitCodeOne) {
  const std::string message = TemplateMessage();
  ASSERT_FALSE(message.empty());
  const std::vector<Damage> cases = {
      {"init bundle with one byte flipped",
       [](const fs::path& ro) {
         const fs::path init = Packaged(ro, "init");
         std::string bytes = ReadText(init);
         bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
         WriteText(init, bytes);
       }},
      {"empty boot module", [](const fs::path& ro) { fs::resize_file(ro / "Boot.dll.bytes", 0); }},
      {"boot module cut short", [](const fs::path& ro) { fs::resize_file(ro / "Boot.dll.bytes", 3000); }},
      {"no built-in tables", [](const fs::path& ro) { fs::remove_all(ro / "builtin"); }},
      {"manifest of 2 MiB",
       [](const fs::path& ro) {
         const fs::path manifest = Packaged(ro, "manifest");
         auto json = nlohmann::ordered_json::parse(ReadText(manifest));
         json["large"] = std::string(2 << 20, 'x');
         WriteText(manifest, json.dump());
       }},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    TestSupport::TempFolder root("e2e-loading");
    fs::copy(kData, root / "ro", fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(Packaged(root / "ro", "init")));
    c.damage(root / "ro");
    const ProgramRun run = RunBingo("--headless --autoplay --games 0 --seconds 600 --content-dir " +
                                    (root / "ro").string() + " --data-dir " + (root / "rw").string());
    ASSERT_TRUE(run.summary.is_object()) << run.output;
    EXPECT_TRUE(run.Exited(1)) << "status " << run.status << "\n" << run.output;
    EXPECT_FALSE(run.summary["ok"].get<bool>());
    EXPECT_EQ(run.summary.value("error", ""), message);
    EXPECT_TRUE(run.Has("loading failed: ")) << run.output;  // the bot's line with the cause
  }
}

TEST(LoadingFailure, AHeadlessRunShowsTheFailureAndExitsOneWithTheCause) {
  TestSupport::TempFolder root("e2e-loading-headless");
  fs::copy(kData, root / "ro", fs::copy_options::recursive);
  fs::resize_file(root / "ro/Boot.dll.bytes", 0);
  const fs::path shot = root / "shot.png";
  const ProgramRun run = RunBingo("--headless --seconds 3 --screenshot " + shot.string() + " --content-dir " +
                                      (root / "ro").string() + " --data-dir " + (root / "rw").string(),
                                  true);
  EXPECT_TRUE(run.Exited(1)) << run.output;
  EXPECT_TRUE(run.Has("bingo: loading failed: launch stopped: packaged code module Boot.dll is damaged")) << run.output;
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
