// Checkpoints of the save store on a database file: one save at the end of a frame that
// asked for one, a stamp and a good copy with it, and failures the player is told about once.
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/save/SaveLinks.h"
#include "core/save/SaveManager.h"
#include "platform/system/Log.h"
#include "platform/system/PrefsRecovery.h"
#include "rewards/RewardsRegistration.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"
#include "tables/TableFixture.h"

using namespace BINGO;
using Platform::PlayerPrefs;
using Phase = SaveManager::SaveEvent::Phase;

namespace {

// Reads the record text in the preferences, not the store's memory, so gold that was granted but
// not yet saved does not show up here.
int StoredGold() { return nlohmann::json::parse(PlayerPrefs::GetString("save_item"))["Gold"].get<int>(); }

class SaveCheckpointTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    ConnectRewardsLinks();
    Platform::PrefsRecovery::Open(file);
    Platform::Log::AddSink([this](Platform::Log::Level, const std::string& text) { lines.push_back(text); });
    // The list is static and outlives the fixture, while the listener captures this. TearDown must
    // take it out again, or the next test's saves would call into a destroyed object. Removal
    // compares by equality, so the same Action is kept as a member.
    SaveManager::onSave.push_back(listener);
  }
  void TearDown() override {
    std::erase(SaveManager::onSave, listener);
    Platform::Log::ClearSinks();
    TableTest::TearDown();
  }
  // The store after its first frame (which saves the new day), with the events cleared.
  void Started() {
    MakeStore();
    saves.clear();
    lines.clear();
  }
  // Matches a part of the line, so the start of a message is enough when its end varies, such as a
  // date.
  int Tips(const std::string& text) const {
    int n = 0;
    // Without a game screen a tip is logged instead of shown.
    for (const auto& line : lines) n += line.find("tip not shown: " + text) != std::string::npos;
    return n;
  }
  std::vector<Phase> Phases() const {
    std::vector<Phase> phases;
    for (const auto& s : saves) phases.push_back(s.phase);
    return phases;
  }

  // Members are built from top to bottom and destroyed in reverse: file is computed from folder,
  // and disk must come before both and outlive them.
  TestSupport::FaultyDisk disk;  // before the database is opened
  TestSupport::TempFolder folder{"checkpoints"};
  std::filesystem::path file = folder / "prefs.db";
  std::vector<std::string> lines;
  std::vector<SaveManager::SaveEvent> saves;
  Action<const SaveManager::SaveEvent&> listener{[this](const SaveManager::SaveEvent& e) { saves.push_back(e); }};
};

TEST_F(SaveCheckpointTest, TheRequestsOfAFrameMakeOneSaveAtItsEnd) {
  MakeStore();
  // One save raises two events, Writing and then Saved, so two entries mean a single save.
  ASSERT_EQ(saves.size(), 2u) << "the first frame's new day is a checkpoint";
  EXPECT_EQ(saves[0].reasons, "day change");
  saves.clear();

  // Three requests of two kinds. The two grants share one reason, which is why the text expected
  // below is "grant, tutorial step" and not three entries.
  SaveManager::UpdateItem<int>(RewardType::Gold, 40);
  SaveManager::SetGuideShown(GuideStep::Step_ClickCashBar, true);
  SaveManager::UpdateItem<int>(RewardType::Cash, 5);
  EXPECT_TRUE(saves.empty()) << "not before the frame ends";
  EXPECT_EQ(StoredGold(), 0);
  Platform::Application::Step(1);
  ASSERT_EQ(Phases(), (std::vector<Phase>{Phase::Writing, Phase::Saved}));
  EXPECT_EQ(saves[0].reasons, "grant, tutorial step");
  // The new day's save was number 1.
  EXPECT_EQ(saves[0].number, 2);
  EXPECT_EQ(StoredGold(), 40);
  EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("save_stamp"))["number"], 2);
  Platform::Application::Step(3);
  EXPECT_EQ(saves.size(), 2u) << "a frame that asked for nothing saves nothing";

  // The good copy holds the same save.
  PlayerPrefs::Close();
  // The main file is closed first and the copy opened in its place, so StoredGold now reads the
  // copy.
  PlayerPrefs::Open(Platform::PrefsRecovery::GoodCopyOf(file));
  EXPECT_EQ(StoredGold(), 40);
  EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("save_stamp"))["number"], 2);
}

TEST_F(SaveCheckpointTest, EveryMomentAfterWhichLosingProgressHurtsIsACheckpoint) {
  // Each pair holds the reason expected and the call that must cause it. All of them run on one
  // store, so a call has to be a real change at its turn: setting a flag to the value it already
  // has asks for no save.
  const std::vector<std::pair<std::string, std::function<void()>>> moments{
      {"disclaimer accepted", [] { SaveManager::SetAcceptTermOfUs(true); }},
      {"tutorial step", [] { SaveManager::SetGuideShown(GuideStep::Step_ShowGameBoxGuide, true); }},
      {"tutorial step", [] { SaveManager::UpdateGameGuideStep(GuideStep::Step_NewbieGuideCompleted); }},
      {"grant", [] { SaveManager::UpdateItem<float>(RewardType::iPhone14, 0.5f); }},
      {"sign-in", [] { SaveManager::AddSignDay(); }},
      {"task", [] { SaveManager::UpdateDailyTaskOpen(0); }},
      {"scratch card", [] { SaveManager::UpdateScratchTime(1); }},
      {"once-only reward", [] { SaveManager::SetCashBubbleExtraBonusAvailable(false); }},
      {"once-only reward", [] { SaveManager::UpdateIsNormalWheelFreeSpinAvailable(false); }},
      {"round end", [] { SaveManager::Checkpoint("round end"); }},
  };
  Started();
  for (const auto& [reason, moment] : moments) {
    saves.clear();
    moment();
    Platform::Application::Step(1);
    ASSERT_FALSE(saves.empty()) << reason;
    // The whole text is compared, so a moment that brought a second reason along would fail too.
    EXPECT_EQ(saves[0].reasons, reason);
  }
  saves.clear();
  // Only gains count as a grant; a negative amount changes the balance in memory and waits for a
  // later save.
  SaveManager::UpdateItem<int>(RewardType::BingoCard, -10);  // paying a round's tickets
  SaveManager::SetCashBubbleExtraBonusAvailable(false);      // no change
  Platform::Application::Step(1);
  EXPECT_TRUE(saves.empty());
}

TEST_F(SaveCheckpointTest, AFullDiskIsToldOnceAndTheNextCheckpointTriesAgain) {
  Started();
  // From here each checkpoint gives Writing and Failed. The two grants below therefore make the 4
  // events counted later, and the two idle frames after them must add none.
  disk.Fill();
  SaveManager::UpdateItem<int>(RewardType::Gold, 7);
  Platform::Application::Step(1);
  SaveManager::UpdateItem<int>(RewardType::Gold, 8);
  Platform::Application::Step(1);
  const std::string problem = "Progress cannot be saved: the disk is full.";
  EXPECT_EQ(SaveManager::SaveProblem(), problem);
  EXPECT_EQ(Tips(problem), 1) << "told once while saves keep failing";
  ASSERT_EQ(saves.back().phase, Phase::Failed);
  EXPECT_EQ(saves.back().problem, problem);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 15) << "the records stay in memory";
  Platform::Application::Step(2);
  EXPECT_EQ(saves.size(), 4u) << "retried at the next checkpoint, not every frame";

  disk.Free();
  // Gold is not touched here. A checkpoint of any kind writes all the records, so the 7 + 8 = 15
  // held in memory reaches the disk with it.
  SaveManager::SetAcceptTermOfUs(true);
  Platform::Application::Step(1);
  EXPECT_EQ(saves.back().phase, Phase::Saved);
  EXPECT_EQ(SaveManager::SaveProblem(), "");
  EXPECT_EQ(StoredGold(), 15) << "the next save holds what the failed ones did not";
}

TEST_F(SaveCheckpointTest, ADatabaseLockedByAnotherProgramIsTold) {
  Started();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would lock nothing until its first
  // statement, and the store's save would go through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  SaveManager::UpdateItem<int>(RewardType::Gold, 3);
  Platform::Application::Step(1);
  EXPECT_EQ(SaveManager::SaveProblem(), "Progress cannot be saved: the save file is in use by another program.");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The failed grant of 3 is still in memory, so this save stores 3 + 1 = 4.
  SaveManager::UpdateItem<int>(RewardType::Gold, 1);
  Platform::Application::Step(1);
  EXPECT_EQ(StoredGold(), 4);
}

TEST_F(SaveCheckpointTest, ADamagedFileIsRestoredAndThePlayerToldFromWhen) {
  Started();
  SaveManager::UpdateItem<int>(RewardType::Gold, 250);
  Platform::Application::Step(1);
  Platform::Application::NotifyQuit();
  Platform::Application::Reset();
  // The database is closed before its file is cut, so no open connection can write to it or hold
  // on to the old content.
  PlayerPrefs::Close();
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1024);

  // The clock moves to the next day so that the time in the message can only come from the save
  // itself, not from the moment of the restore.
  Platform::Clock::Set(Platform::DateTime(2026, 3, 11, 8, 30, 0));
  ASSERT_TRUE(Platform::PrefsRecovery::Open(file).restored);
  // Cleared after the file is opened, so the tip counted below comes from the store's own start.
  // The log sink survives Reset, unlike the onSave listeners.
  lines.clear();
  MakeStore();
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 250);
  EXPECT_EQ(Tips("Your progress was restored from 3/10/2026 12:00:00 PM."), 1);
  Platform::Application::Step(5);
  EXPECT_EQ(Tips("Your progress was restored"), 1) << "once";
}

TEST_F(SaveCheckpointTest, AStoreThatCannotBeWrittenStillLoadsAndSaysWhy) {
  Started();
  SaveManager::UpdateItem<int>(RewardType::Gold, 60);
  Platform::Application::Step(1);
  Platform::Application::Reset();  // a new process: its listeners start empty
  SaveManager::onSave.push_back(listener);
  // Opened after Reset and before MakeStore, so the new store meets the read-only file from its
  // very first load.
  PlayerPrefs::OpenReadOnly(file);
  saves.clear();
  MakeStore();
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 60);
  SaveManager::UpdateItem<int>(RewardType::Gold, 1);
  Platform::Application::Step(1);
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.back().phase, Phase::Failed);
  EXPECT_EQ(saves.back().problem, "Progress cannot be saved: the data folder is read-only.");
}

}  // namespace
