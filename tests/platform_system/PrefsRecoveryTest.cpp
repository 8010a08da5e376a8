/*
 * Tests the opening of a save file that may be damaged, and the good copy it falls back on.
 * SavedTwice leaves gold at 40 in the copy and 55 in the file, so the value read after Open tells
 * which of the two was used. With no readable copy the store starts empty. The fixture fixes the
 * clock, since its time goes into the name of the file set aside, and collects log messages other
 * than Info.
 */
#include "platform/system/PrefsRecovery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::Set(DateTime(2026, 12, 22, 9, 30, 15));
    Log::AddSink([this](Log::Level level, const std::string& text) {
      if (level != Log::Level::Info) warnings.push_back(text);
    });
  }
  void TearDown() override {
    PlayerPrefs::Close();
    Log::ClearSinks();
    Clock::UseSystem();
  }
  // A file with a save and its good copy, then a later write that only the file holds.
  void SavedTwice() {
    PrefsRecovery::Open(file);
    PlayerPrefs::SetInt("gold", 40);
    PrefsRecovery::KeepGoodCopy();
    PlayerPrefs::SetInt("gold", 55);
    PlayerPrefs::Close();
  }
  // Counts by prefix, so a suffix after the time stamp is allowed. The stamp is the clock value
  // from SetUp, 2026-12-22 09:30:15.
  int Kept() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      n += entry.path().filename().string().starts_with("prefs.db.damaged-20261222-093015");
    return n;
  }

  TestSupport::TempFolder folder{"recovery"};
  fs::path file = folder / "prefs.db";
  std::vector<std::string> warnings;
};

TEST_F(PrefsRecoveryTest, AWholeFileOpensAsItIs) {
  SavedTwice();
  const PrefsOpening opening = PrefsRecovery::Open(file);
  EXPECT_FALSE(opening.restored || opening.startedEmpty || opening.readOnly);
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 55);
  EXPECT_TRUE(warnings.empty());
  // Open leaves its result for one later taker as well as returning it; the first call empties it.
  EXPECT_TRUE(PrefsRecovery::TakeOpening().has_value());
  EXPECT_FALSE(PrefsRecovery::TakeOpening().has_value()) << "handed out once";
}

// A damaged or missing file gives way to the last good copy; the damaged one is kept.
TEST_F(PrefsRecoveryTest, ADamagedFileIsKeptAsideAndTheGoodCopyTakesItsPlace) {
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages{
      {"cut short by 1 KiB", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1024); }},
      {"overwritten", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(8192, 'x'); }},
      {"missing", [](const fs::path& f) { fs::remove(f); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // The store is closed before its folder is wiped, and each round builds its files anew, so
    // damage from one case cannot reach the next.
    PlayerPrefs::Close();
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    SavedTwice();
    damage(file);
    // Drops what the setup may have logged, so the single warning expected below belongs to the
    // reopening.
    warnings.clear();
    const PrefsOpening opening = PrefsRecovery::Open(file);
    EXPECT_TRUE(opening.restored);
    EXPECT_FALSE(opening.startedEmpty);
    EXPECT_FALSE(opening.damage.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 40) << "the last good copy";
    // A missing file leaves nothing to set aside.
    EXPECT_EQ(Kept(), what == "missing" ? 0 : 1);
    EXPECT_EQ(warnings.size(), 1u) << "logged";
    PlayerPrefs::SetInt("gold", 41);  // and it is written again
    EXPECT_EQ(PlayerPrefs::IntegrityProblem(), "");
  }
}

TEST_F(PrefsRecoveryTest, WithoutAReadableCopyItStartsEmptyAndSaysSo) {
  for (const bool badCopy : {false, true}) {
    SCOPED_TRACE(badCopy ? "a damaged copy" : "no copy");
    PlayerPrefs::Close();
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    SavedTwice();
    if (badCopy)
      std::ofstream(PrefsRecovery::GoodCopyOf(file), std::ios::binary) << std::string(4096, 'y');
    else
      fs::remove(PrefsRecovery::GoodCopyOf(file));
    std::ofstream(file, std::ios::binary) << "not a database";
    const PrefsOpening opening = PrefsRecovery::Open(file);
    EXPECT_FALSE(opening.restored);
    EXPECT_TRUE(opening.startedEmpty);
    EXPECT_EQ(Kept(), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    PlayerPrefs::SetInt("gold", 1);
  }
}

TEST_F(PrefsRecoveryTest, ACopyIsWholeOrThePreviousOne) {
  PrefsRecovery::Open(file);
  // 200000 bytes fill many database pages, so a copy broken off midway would not read back as one
  // unbroken run of the same letter.
  PlayerPrefs::SetString("big", std::string(200000, 'a'));
  PrefsRecovery::KeepGoodCopy();
  // Another program holds the copy: the new copy cannot land and the old one stays.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsRecovery::GoodCopyOf(file).c_str(), &other), SQLITE_OK);
  // An exclusive lock keeps other connections from writing the copy, so KeepGoodCopy has to throw
  // Busy with the old content untouched.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::SetString("big", std::string(200000, 'b'));
  try {
    PrefsRecovery::KeepGoodCopy();
    ADD_FAILURE() << "the copy is locked";
  } catch (const PrefsError& e) {
    EXPECT_EQ(e.fault(), PrefsFault::Busy);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  PlayerPrefs::Close();
  PlayerPrefs::Open(PrefsRecovery::GoodCopyOf(file));
  EXPECT_EQ(PlayerPrefs::GetString("big"), std::string(200000, 'a'));
}

}  // namespace
}  // namespace Platform
