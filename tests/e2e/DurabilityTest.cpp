// The program killed at fixed moments, a damaged database, a folder that takes no writes and a
// second copy on the same folder: progress is kept, told about, or refused, never lost silently.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/ChildProgram.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using E2E::Program;

// Builds the arguments one by one, since the child is started without a shell. Runs on one folder
// differ in `games` and `now`; the seed and the two cards stay the same.
std::vector<std::string> Bot(const fs::path& folder, int games, const std::string& now = "2026-12-22T09:00:00") {
  return {"--headless", "--autoplay", "--seed", "3", "--games", std::to_string(games), "--cards", "2",
          "--now",      now,          "--data-dir", folder.string()};
}

// The database holds exactly what one of the run's saves wrote, and no save older than the
// last one that landed.
void ExpectAsSaved(const Program& run, const E2E::Stored& stored, int landed) {
  // A failed assertion in this helper ends the helper alone; the calling test goes on with its
  // next line.
  ASSERT_TRUE(stored.whole);
  const auto saves = E2E::PrintedSaves(run.lines);
  // Checked before the lookup below, because at() throws for a number that is missing.
  ASSERT_TRUE(saves.count(stored.number)) << "save #" << stored.number << " was not printed";
  EXPECT_EQ(stored.digest, saves.at(stored.number).digest) << "save #" << stored.number;
  // The stored save may be newer than the last one seen to land: with #7 landed and #8 begun when
  // the kill came, the database may hold 7 or 8, but not 6.
  EXPECT_GE(stored.number, landed);
}

// Kills the run at the line "saved #N" of the first save whose printed line `wanted` picks.
struct KillAfterSave {
  std::function<bool(const E2E::PrintedSave&)> wanted;
  // Number 0 means that no save has been picked yet.
  E2E::PrintedSave save{};
  bool operator()(const std::string& line) {
    // The first match sticks: once a number is set, later saves are not considered, and the call
    // just waits for that number to be reported as saved.
    if (E2E::PrintedSave s; save.number == 0 && E2E::ParseSave(line, s) && wanted(s)) save = s;
    // Matching to the end of the line keeps #1 from being taken for #12.
    return save.number != 0 && line.ends_with("saved #" + std::to_string(save.number));
  }
};

TEST(KilledRun, RightAfterTheTutorialRoundTheTutorialStaysDone) {
  TestSupport::TempFolder data("e2e-kill-tutorial");
  KillAfterSave at{[](const E2E::PrintedSave& s) { return s.counts.at("guide") >= 20; }};
  Program first(Bot(data.Path(), 1));
  // Passed by reference, because std::function would otherwise hold a copy and `at.save` would
  // still be empty when read below.
  ASSERT_TRUE(first.RunUntil(std::ref(at))) << "the tutorial round ended";
  ExpectAsSaved(first, E2E::ReadStored(data.Path()), at.save.number);

  Program second(Bot(data.Path(), 1, "2026-12-22T09:30:00"));
  // The summary is the last line printed, so the run has to end before it is read.
  second.Wait();
  const auto summary = second.Summary();
  ASSERT_TRUE(summary.is_object()) << second.Err();
  EXPECT_TRUE(summary["ok"].get<bool>()) << summary.dump();
  EXPECT_FALSE(summary["disclaimerShown"].get<bool>()) << "accepted before the kill";
  EXPECT_FALSE(summary["tutorialPlayed"].get<bool>()) << "finished before the kill";
  EXPECT_EQ(summary["gamesPlayed"], 1);
}

TEST(KilledRun, DuringAPopUpsGrantTheGrantIsNeitherLostNorDoubled) {
  TestSupport::TempFolder data("e2e-kill-popup");
  // Asks for no games, so the tutorial is done and saved and the next run starts without it.
  Program(Bot(data.Path(), 0)).Wait();  // the tutorial is over
  bool claimed = false;
  int landed = 0;
  Program run(Bot(data.Path(), 2, "2026-12-22T10:00:00"));
  // Killed as the claim's save is written: it lands whole or not at all.
  run.RunUntil([&](const std::string& line) {
    // Keeps the number of the latest save reported as written; the 7 skips the text "saved #", and
    // stoi stops at the first character that is no digit.
    if (const size_t at = line.find("saved #"); at != std::string::npos) landed = std::stoi(line.substr(at + 7));
    if (line.find("clicks Claim on BoxPanel") != std::string::npos) claimed = true;
    E2E::PrintedSave s;
    // Kills at the "saving" line, not at "saved", so the write is still open. The claim must come
    // first, or an earlier grant would end the run too soon.
    return claimed && E2E::ParseSave(line, s) && s.reasons.find("grant") != std::string::npos;
  });
  ASSERT_TRUE(run.killed) << "a reward box was claimed";
  const E2E::Stored stored = E2E::ReadStored(data.Path());
  ExpectAsSaved(run, stored, landed);

  Program after(Bot(data.Path(), 1, "2026-12-22T10:30:00"));
  after.Wait();
  ASSERT_TRUE(after.Summary().is_object());
  EXPECT_TRUE(after.Summary()["ok"].get<bool>()) << after.Summary().dump();
  const auto saves = E2E::PrintedSaves(after.lines);
  ASSERT_FALSE(saves.empty());
  // The map is sorted by number, so begin() is the first save of the new run: after a stored #6 it
  // must be #7. A gap or a repeat would mean that the start went on from another state.
  EXPECT_EQ(saves.begin()->first, stored.number + 1) << "the next start goes on from the stored save";
}

TEST(KilledRun, RightAfterASettlementTheRoundIsKept) {
  TestSupport::TempFolder data("e2e-kill-settlement");
  Program(Bot(data.Path(), 0)).Wait();
  KillAfterSave at{[](const E2E::PrintedSave& s) { return s.reasons.find("round end") != std::string::npos; }};
  Program run(Bot(data.Path(), 2, "2026-12-22T10:00:00"));
  ASSERT_TRUE(run.RunUntil(std::ref(at))) << "a round ended";
  const E2E::Stored stored = E2E::ReadStored(data.Path());
  ExpectAsSaved(run, stored, at.save.number);
  const int games = stored.user["BingoGameTimes"].get<int>();
  // At least, not equal: a later save may have landed between the line and the kill.
  EXPECT_GE(games, at.save.counts.at("games"));

  Program after(Bot(data.Path(), 1, "2026-12-22T10:30:00"));
  after.Wait();
  int rounds = 0;
  for (const auto& [number, save] : E2E::PrintedSaves(after.lines))
    if (save.reasons.find("round end") != std::string::npos) {
      ++rounds;
      // With 3 games in the database, the new round must be saved as the fourth: 3 again would
      // mean a lost round, 5 one counted twice.
      EXPECT_EQ(save.counts.at("games"), games + 1) << "counted after the kept one";
    }
  // One game was asked for, so there is one round end; this also keeps the loop above from passing
  // with nothing checked.
  EXPECT_EQ(rounds, 1);
}

TEST(DataFolder, ATruncatedDatabaseIsRestoredFromItsLastGoodCopy) {
  TestSupport::TempFolder data("e2e-truncated");
  Program first(Bot(data.Path(), 1));
  first.Wait();
  ASSERT_TRUE(first.Summary().is_object());
  const fs::path db = data / "prefs.db";
  // Cuts the last 1024 bytes off the file, as a write that broke off might leave it.
  fs::resize_file(db, fs::file_size(db) - 1024);

  Program second(Bot(data.Path(), 0, "2026-12-22T11:00:00"));
  second.Wait();
  ASSERT_TRUE(second.Summary().is_object()) << second.Err();
  EXPECT_TRUE(second.Summary()["ok"].get<bool>()) << second.Summary().dump();
  EXPECT_TRUE(second.Has("shows the tip \"Your progress was restored from 12/22/2026"));
  // No round is played in the second run, so the restored gold must equal what the first run ended
  // with.
  EXPECT_EQ(second.Summary()["gold"], first.Summary()["gold"]);
  EXPECT_FALSE(second.Summary()["tutorialPlayed"].get<bool>());
  // The damaged file is kept under the time the run was given: 11:00:00 becomes 110000.
  EXPECT_TRUE(fs::exists(data / "prefs.db.damaged-20261222-110000"));
}

TEST(DataFolder, ASecondCopyOnTheSameFolderIsRefused) {
  TestSupport::TempFolder data("e2e-second-copy");
  Program first(Bot(data.Path(), 3));
  std::string line;
  // Waits for a line of output, so the first copy is up before the second one starts. It is still
  // running at the end of the test, and its destructor kills it.
  ASSERT_TRUE(first.ReadLine(line)) << "the first copy runs";
  Program second(Bot(data.Path(), 1));
  second.Wait();
  EXPECT_NE(second.ExitCode(), 0);
  EXPECT_NE(second.Err().find("bingo: another copy of the game is running on the data folder " + data.Path().string()),
            std::string::npos)
      << second.Err();
  EXPECT_TRUE(second.lines.empty()) << "nothing was played";
}

// A small tmpfs (root only), made read-only or filled after a first run.
class SmallDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here still leads to TearDown, which is why `mounted` is set only after the mount
    // worked.
    if (mount("tmpfs", mountPoint.Path().c_str(), "tmpfs", 0, "size=8m") != 0)
      GTEST_SKIP() << "mounting a tmpfs needs root";
    mounted = true;
    // A first run while the disk still takes writes, so the later run meets a folder with saved
    // progress.
    Program(Bot(mountPoint.Path(), 0)).Wait();
  }
  void TearDown() override {
    // Detaches the mount even if something still uses it. This comes before the member
    // `mountPoint` is destroyed, which then finds a plain folder.
    if (mounted) umount2(mountPoint.Path().c_str(), MNT_DETACH);
  }
  // The same sentence must reach the player as a tip and the caller in the summary, and the run
  // must end by itself with code 1.
  void ExpectToldAndFailed(const std::string& problem) {
    Program run(Bot(mountPoint.Path(), 1, "2026-12-22T12:00:00"));
    run.Wait();
    const auto summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.Err();
    EXPECT_EQ(run.ExitCode(), 1);
    EXPECT_FALSE(summary["ok"].get<bool>());
    EXPECT_EQ(summary["error"], problem);
    EXPECT_TRUE(run.Has("shows the tip \"" + problem + "\""));
  }
  TestSupport::TempFolder mountPoint{"e2e-small-disk"};
  bool mounted = false;
};

TEST_F(SmallDisk, AReadOnlyFolderIsToldAndEndsTheRun) {
  // A remount changes the flags of the existing mount; the files of the first run stay where they
  // are.
  ASSERT_EQ(mount(nullptr, mountPoint.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  ExpectToldAndFailed("Progress cannot be saved: the data folder is read-only.");
}

TEST_F(SmallDisk, AFullDiskIsToldAndEndsTheRun) {
  std::ofstream filler(mountPoint / "filler", std::ios::binary);
  const std::string block(1 << 16, '\0');
  // Writes blocks of 64 KiB until one fails; 8 MiB holds at most 128 of them, so the loop ends
  // soon.
  while (filler.write(block.data(), block.size())) {
  }
  // Closed but not deleted: the file must go on taking up the space during the run.
  filler.close();
  ExpectToldAndFailed("Progress cannot be saved: the disk is full.");
}

}  // namespace
