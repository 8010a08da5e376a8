// The daily task list on its shipped templates: the day's progress per row, the reward box of
// a reached task (and never of a locked one), the first box of the day, and a new day.
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "minigames/BoxPanel.h"
#include "minigames/MinigamesRegistration.h"
#include "platform/anim/Animator.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/RewardFixture.h"
#include "tables/RandomBoxConfig.h"
#include "tasks/TaskItem.h"
#include "tasks/TaskPanel.h"
#include "tasks/TasksRegistration.h"
#include "widgets/Progress.h"

using namespace BINGO;
using Platform::Application;

namespace {

class TaskPanelTest : public RewardSceneTest {
 protected:
  // The components are registered before a panel is shown, so that the panel templates can be
  // built from them.
  void SetUp() override {
    RewardSceneTest::SetUp();
    RegisterMinigamesComponents();
    RegisterTasksComponents();
  }

  // Adds to the day's count and does not set it: 4 and then 1 make 5 games.
  void PlayGames(int count) { SaveManager::UpdateDailyPlayBingoTimes(count); }

  // Runs half a second after the request so the panel has settled before a test reads or taps it.
  // The result can be null, so callers assert it before use.
  TaskPanel* Open() {
    PanelManager::ShowPanel("TaskPanel");
    RunFor(0.5);
    return Shown<TaskPanel>("TaskPanel");
  }
  void Close(TaskPanel* tasks) {
    PanelManager::HidePanel(tasks);
    RunFor(0.5);
  }

  // A row that is switched off reads "hidden", so one comparison covers the order, the visibility
  // and the progress text of the rows.
  static std::vector<std::string> Progress(const TaskPanel& tasks) {
    std::vector<std::string> out;
    for (const auto& item : tasks.items)
      out.push_back(item->gameObject()->activeSelf() ? item->mProgressText->text : "hidden");
    return out;
  }
  // Both pictures are checked, so a row that shows the locked and the ready box at once does not
  // count as ready.
  static bool Ready(const TaskItem& item) { return item.mBoxStates[1]->activeSelf() && !item.mBoxStates[0]->activeSelf(); }

  // Taps the box of row `row`, then claims the box pop-up and the big win when `claim`.
  void OpenBox(TaskPanel& tasks, size_t row, bool claim) {
    // A failed ASSERT leaves only this helper, not the test, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Click(tasks.items[row]->mBoxButton));
    auto* box = Shown<BoxPanel>("BoxPanel");
    ASSERT_TRUE(box && box->IsPanelShowing());
    RunFor(2.5);  // the no-thanks button shows late
    if (!claim) {
      ASSERT_TRUE(Click(box->mNoThanksButton));
      RunFor(1);
      return;
    }
    ASSERT_TRUE(Click(box->mClaimButton));
    // The big win appears only after the ad is completed, so this has to come between the two
    // claims.
    CompleteAd();
    RunFor(1);
    auto* win = Shown<AwardBigWinPanel>("AwardBigWinPanel");
    ASSERT_TRUE(win && win->IsPanelShowing());
    ASSERT_TRUE(Click(win->mClaimButton));
    RunFor(2);
  }
};

TEST_F(TaskPanelTest, RowsShowTheGamesOfTheDayAgainstEachTask) {
  PlayGames(4);
  TaskPanel* tasks = Open();
  ASSERT_TRUE(tasks);
  ASSERT_EQ(tasks->items.size(), 5u);  // 1, 3, 5, 8 and 12 games
  // The shown count stops at the target: 4 games read 3/3 on the second row but 4/5 on the third.
  EXPECT_EQ(Progress(*tasks), (std::vector<std::string>{"1/1", "3/3", "4/5", "4/8", "4/12"}));
  EXPECT_EQ(tasks->items[2]->mDescribeText->text, "Play 5 bingo game");
  // 4 of 5 games fill the bar to 0.8.
  EXPECT_FLOAT_EQ(tasks->items[2]->mProgress->Value(), 0.8f);
  EXPECT_TRUE(Ready(*tasks->items[0]) && Ready(*tasks->items[1]));
  EXPECT_FALSE(Ready(*tasks->items[2]) || Ready(*tasks->items[4]));
  EXPECT_TRUE(SaveManager::TaskIsNeedShowTip());

  Close(tasks);
  PlayGames(1);
  // The result is not needed: hiding keeps the panel, so the pointer from the first opening still
  // refers to the one shown.
  Open();
  EXPECT_EQ(Progress(*tasks), (std::vector<std::string>{"1/1", "3/3", "5/5", "5/8", "5/12"})) << "the same rows, laid out again";
  EXPECT_TRUE(Ready(*tasks->items[2]));
}

TEST_F(TaskPanelTest, ALockedBoxNeverPaysWhateverCanBeTapped) {
  PlayGames(2);
  TaskPanel* tasks = Open();
  ASSERT_TRUE(tasks);
  TaskItem& locked = *tasks->items[1];  // 3 games
  EXPECT_FALSE(locked.mBoxButton->interactable);
  // Enabling the button by hand takes away the first barrier, so the refusal has to come from the
  // state of the task itself.
  locked.mBoxButton->interactable = true;  // a row template that leaves it tappable
  Click(locked.mBoxButton);
  // Calls the handler directly as well, in case the tap above never reached it.
  tasks->GetReward(locked);
  RunFor(1);
  auto* box = Shown<BoxPanel>("BoxPanel");
  EXPECT_FALSE(box && box->IsPanelShowing());
  EXPECT_TRUE(ads.empty());
  EXPECT_FALSE(SaveManager::DailyTaskDatas()[1].hadOpen);
}

TEST_F(TaskPanelTest, AClaimedBoxOpensItsRowWhichIsGoneAtTheNextShowing) {
  PlayGames(3);
  TaskPanel* tasks = Open();
  ASSERT_TRUE(tasks);
  ASSERT_TRUE(SaveManager::IsFirstGetTaskReward());
  // Makes sure the first-box table has a row for the present holdings. Without one the box could
  // stay shut for a reason this test is not about.
  const RandomBoxRewardConfigData first = ConfigManager::RandomBoxConfig().GetDailyFirstRandomReward(SaveManager::Holdings());
  ASSERT_NE(first.rewardType, RewardType::Null);

  ASSERT_NO_FATAL_FAILURE(OpenBox(*tasks, 0, true));
  EXPECT_EQ(ads.front(), "[RV]" + std::string(TaskPanel::kBoxAd));
  EXPECT_TRUE(SaveManager::DailyTaskDatas()[0].hadOpen);
  EXPECT_FALSE(SaveManager::IsFirstGetTaskReward()) << "the day's first task box is taken";
  TaskItem& opened = *tasks->items[0];
  EXPECT_TRUE(opened.gameObject()->activeSelf()) << "it plays its opening first";
  EXPECT_FALSE(opened.mBoxButton->interactable);
  EXPECT_TRUE(opened.mBoxAnimator->IsInState("Opened"));
  EXPECT_TRUE(SaveManager::TaskIsNeedShowTip()) << "the 3-game box still waits";

  Close(tasks);
  Open();
  // Only the opened row disappears. The others keep their order and their count of 3 games.
  EXPECT_EQ(Progress(*tasks), (std::vector<std::string>{"hidden", "3/3", "3/5", "3/8", "3/12"}));
}

TEST_F(TaskPanelTest, TheFirstBoxOfTheDayComesFromTheFirstBoxRowOnlyOnceAndBelowFifteenDollars) {
  // The first-box row's kind, checked by a table whose normal draw pays gold only.
  auto& boxes = ConfigManager::RandomBoxConfig();
  // mCash3 is left filled because the first-box draw reads it, and mGold because the ordinary draw
  // needs something to give. With the other tables empty, a Cash result can be told apart from an
  // ordinary draw.
  for (auto* sub : {&boxes.mCash1, &boxes.mCash2, &boxes.mCash4, &boxes.mWalmart, &boxes.mAmazon})
    sub->randomBoxCash1RewardConfigDatas.clear();
  const RewardType firstKind = boxes.GetDailyFirstRandomReward(SaveManager::Holdings()).rewardType;
  ASSERT_EQ(firstKind, RewardType::Cash);
  boxes.mCash3.randomBoxCash1RewardConfigDatas.clear();
  boxes.mCash3.randomBoxCash1RewardConfigDatas.push_back({"first", RewardType::Cash, {300, 301}, RewardType::Cash, {0, 1000000}, 1});

  // Cash is counted in cents, so 1500 is the $15 limit itself. The limit is strict: at 1500 the
  // draw is ordinary, and at 1499 the first-box row applies.
  SaveManager::UpdateItem<int>(RewardType::Cash, 1500);
  EXPECT_EQ(TaskPanel::DrawBox().type, RewardType::Gold) << "at $15 the first box is an ordinary one";
  SaveManager::UpdateItem<int>(RewardType::Cash, -1);
  const BoxPanel::Reward draw = TaskPanel::DrawBox();
  EXPECT_EQ(draw.type, RewardType::Cash);
  EXPECT_EQ(draw.amount, 300);
  // The holdings stay at 1499, so the flag alone turns this draw into an ordinary one.
  SaveManager::SetFirstGetTaskReward(false);
  EXPECT_EQ(TaskPanel::DrawBox().type, RewardType::Gold);
}

TEST_F(TaskPanelTest, ADeclinedBoxLeavesTheTaskForAnotherTry) {
  PlayGames(1);
  TaskPanel* tasks = Open();
  ASSERT_TRUE(tasks);
  ASSERT_NO_FATAL_FAILURE(OpenBox(*tasks, 0, false));
  // Declining uses up neither the task nor the day's first box, and the same row can be opened
  // again without reopening the panel.
  EXPECT_FALSE(SaveManager::DailyTaskDatas()[0].hadOpen);
  EXPECT_TRUE(SaveManager::IsFirstGetTaskReward());
  EXPECT_TRUE(tasks->items[0]->mBoxButton->interactable);
  ASSERT_NO_FATAL_FAILURE(OpenBox(*tasks, 0, true));
  EXPECT_TRUE(SaveManager::DailyTaskDatas()[0].hadOpen);
}

TEST_F(TaskPanelTest, ABoxTableWithoutARowForThePlayerOpensNothing) {
  // This has to be a reference: clearing the rows of a copy would leave the panel drawing from the
  // full table.
  auto& boxes = ConfigManager::RandomBoxConfig();
  for (auto* sub : {&boxes.mCash1, &boxes.mCash2, &boxes.mCash3, &boxes.mCash4, &boxes.mWalmart, &boxes.mAmazon, &boxes.mGold})
    sub->randomBoxCash1RewardConfigDatas.clear();
  PlayGames(1);
  TaskPanel* tasks = Open();
  ASSERT_TRUE(tasks);
  Click(tasks->items[0]->mBoxButton);
  RunFor(1);
  auto* box = Shown<BoxPanel>("BoxPanel");
  EXPECT_FALSE(box && box->IsPanelShowing());
  // A draw that finds nothing must not mark the task as opened, or the player would lose the box
  // without a reward.
  EXPECT_FALSE(SaveManager::DailyTaskDatas()[0].hadOpen);
}

TEST_F(TaskPanelTest, ANewDayStartsTheCountAgainAndBringsBackEveryRow) {
  PlayGames(5);
  TaskPanel* tasks = Open();
  ASSERT_TRUE(tasks);
  ASSERT_NO_FATAL_FAILURE(OpenBox(*tasks, 0, true));
  Close(tasks);

  Platform::Clock::Set(Platform::DateTime(2026, 3, 10, 23, 59, 59));
  // DailyCheck is called by hand because moving the clock alone does not start a new day here.
  SaveManager::Instance()->DailyCheck();  // a launch on the same day keeps the day
  Open();
  EXPECT_EQ(Progress(*tasks), (std::vector<std::string>{"hidden", "3/3", "5/5", "5/8", "5/12"}));
  Close(tasks);

  Platform::Clock::Set(Platform::DateTime(2026, 3, 11, 0, 0, 1));
  SaveManager::Instance()->DailyCheck();  // the first launch after local midnight
  Open();
  // The first row was hidden a moment ago and is back, and all five counts start from zero.
  EXPECT_EQ(Progress(*tasks), (std::vector<std::string>{"0/1", "0/3", "0/5", "0/8", "0/12"}));
  EXPECT_FALSE(Ready(*tasks->items[0]));
  EXPECT_TRUE(SaveManager::IsFirstGetTaskReward());
  // With no game played no task is reached, so there is nothing to point the player to.
  EXPECT_FALSE(SaveManager::TaskIsNeedShowTip());
}

}  // namespace
