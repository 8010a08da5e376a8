// The cash-out levels walked through their stages on the shipped screens, and the rules of
// their deadlines, submissions and saved state.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cashout/CashTipPanel.h"
#include "cashout/CashWithDrawLoginPanel.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tables/TableText.h"
#include "widgets/EasyInputField.h"
#include "CashOutFixture.h"

using namespace BINGO;
using Platform::Application;
using Platform::Clock;
using Platform::DateTime;
namespace Flow = CashOutFlow;

namespace {

// Tests the cash-out levels from two sides: through clicks and texts on the real screens, and
// through direct calls to the Flow functions with chosen times and balances. A level goes from Not
// to Can when the balance reaches its amount, to In on submitting, and then through its tasks by
// confirming. The saved level is the shared state between screen and rules, so after a change made
// behind the screen a test calls LayOut or steps a frame before reading its texts. Deadlines are
// reached by moving the clock, not by waiting.
std::string Caption(const CashWithDrawPanel& screen) { return screen.mCashOutText->text; }
std::string Details(const CashWithDrawPanel& screen) { return screen.mDetailsText->text; }

}  // namespace

TEST_F(CashOutTest, ALevelWalksItsFourStagesInOrderWithTheirEvents) {
  // One cent short of the first level's 10000, to hit the edge between Not and Can.
  SetBalance(RewardType::Cash, 9999);
  auto* screen = OpenCashOut();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Level(0).state, cashTaskState::Not);
  EXPECT_EQ(Details(*screen), "Reach $100 in-game.($99.99/$100)");
  EXPECT_FALSE(screen->mHand->activeSelf());

  SetBalance(RewardType::Cash, 12345);
  // The level's state is brought up to date by laying out the screen, so this must come before the
  // state is read.
  screen->LayOut();
  EXPECT_EQ(Level(0).state, cashTaskState::Can);
  EXPECT_TRUE(screen->mHand->activeSelf());
  ASSERT_TRUE(Click(screen->mCashOutButton));
  Application::Step();
  auto* login = Shown<CashWithDrawLoginPanel>("CashWithDrawLoginPanel");
  ASSERT_TRUE(login && login->IsPanelShowing());
  EXPECT_EQ(login->mCountText->text, "$100");

  ASSERT_TRUE(Click(login->mCashOutButton));
  EXPECT_EQ(Level(0).state, cashTaskState::Can) << "an empty name submits nothing";
  // The click gives the field the focus; the typed text would otherwise have no field to go to.
  ASSERT_TRUE(Platform::Input::Click(login->mInput->mInputField->gameObject()));
  Platform::Input::TypeText("Ann");
  ASSERT_TRUE(Click(login->mCashOutButton));
  login->OnCashOut();  // the button pressed again before the entry has closed
  // 12345 - 10000 = 2345. The second press finds the level already submitted and must not take the
  // amount again.
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), 2345) << "the amount is taken once";
  EXPECT_EQ(stages, std::vector<std::string>{"task100_1"});
  EXPECT_EQ(Level(0).state, cashTaskState::In);
  // taskLevel counts from 0 while the event names and the tip count from 1, so task 1 is stored as
  // 0.
  EXPECT_EQ(Level(0).taskLevel, 0);
  EXPECT_EQ(CashTipPanel::taskLevel, 1);
  EXPECT_NE(CashTipPanel::Message().text.find("never paid out"), std::string::npos);

  // Task 1: thirty slot plays, no countdown.
  screen->LayOut();
  EXPECT_EQ(Details(*screen), "Receive bingo rewards 30 times.(0/30)");
  EXPECT_FALSE(screen->PlainShowing());
  SaveManager::UpdateBingoSlotTimes(30);
  screen->LayOut();
  EXPECT_EQ(Caption(*screen), "CONFIRM");
  ASSERT_TRUE(screen->PlainShowing());
  screen->OnCashOutButton();
  EXPECT_EQ(Level(0).taskLevel, 1);
  // Confirming clears the slot plays, so the 30 of this task do not count towards the next one.
  EXPECT_EQ(Level(0).bingoSlotTime, 0);

  // Task 2: fifteen slot plays and a three-day countdown.
  SaveManager::UpdateBingoSlotTimes(15);
  screen->LayOut();
  EXPECT_EQ(Details(*screen), "Please wait for the countdown to end!");
  // The fifteen plays are done but the countdown still runs, and the task needs both. The press
  // has to leave the level where it is.
  screen->OnCashOutButton();
  EXPECT_EQ(Level(0).taskLevel, 1) << "no confirming before the countdown ends";
  Clock::Advance(3 * 86400.0 + 1);
  Application::Step();
  EXPECT_EQ(Caption(*screen), "CONFIRM");
  screen->OnCashOutButton();
  EXPECT_EQ(Level(0).taskLevel, 2);

  // Task 3: a two-day countdown, twelve hours shorter per speed-up ad.
  screen->LayOut();
  ASSERT_TRUE(screen->SpeedUpShowing());
  // During this countdown the same button asks for a rewarded ad instead of confirming.
  screen->OnCashOutButton();
  ASSERT_EQ(ads.back(), std::string("[RV]") + Flow::kSpeedUpAd);
  SaveManager::UpdateCashOutWatchADTimes(1);  // another listener counts the same ad
  CompleteAd();
  EXPECT_EQ(Level(0).watchADTime, 1) << "a speed-up ad counts once";
  // One ad cuts 48 hours to 36. Stopping 60 s before that leaves the one minute that the text must
  // show.
  Clock::Advance(36 * 3600.0 - 60);
  Application::Step();
  EXPECT_NE(Details(*screen).find("Next stage in: 00d:00h:01m:00s"), std::string::npos) << Details(*screen);
  // One second more than the minute left, so the deadline is passed and not merely reached.
  Clock::Advance(61);
  Application::Step();
  EXPECT_EQ(Caption(*screen), "CONFIRM");
  EXPECT_TRUE(screen->PlainShowing());
  screen->OnCashOutButton();
  EXPECT_EQ(Level(0).taskLevel, 3);
  EXPECT_EQ(CashTipPanel::Message().title, "Congratulations!");

  // Task 4, first view: the last ad, then the final countdown; nothing follows it.
  EXPECT_TRUE(screen->RetryShowing());
  // Showing the last task for the first time clears this flag.
  EXPECT_FALSE(Level(0).isFirstIn);
  screen->OnCashOutButton();
  CompleteAd();
  EXPECT_FALSE(screen->RetryShowing());
  EXPECT_EQ(Level(0).taskLevel, 3);
  // Submitting sends the first event and each of the three confirmations one more. The final ad
  // adds none.
  EXPECT_EQ(stages, (std::vector<std::string>{"task100_1", "task100_2", "task100_3", "task100_4"}));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), 2345) << "nothing is ever paid";
}

TEST_F(CashOutTest, EveryShippedLevelReachesItsLastStage) {
  // The shipped texts over the built-in rows, as the loading sequence applies them.
  auto& withdraw = ConfigManager::CashWithDrawConfig();
  std::ifstream in(SourceDir() / "content" / "tables" / "CashWithDrawConfig.csv");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  // Parses the shipped table and applies it to the config, so the loop checks the rows as the game
  // would use them.
  withdraw.SetData(ParseTableText(text));
  for (const auto& row : withdraw.GetAllCashWithDrawConfigDatas()) {
    // ASSERT, because the lines below index four tasks and a shorter list would be read past its
    // end.
    ASSERT_EQ(row->cashTasks.size(), 4u) << row->name;
    EXPECT_EQ(Flow::KindOf(row->cashTasks[0]), TaskType::BingoSlots) << row->name;
    EXPECT_EQ(Flow::KindOf(row->cashTasks[1]), TaskType::BingoSlots) << row->name;
    EXPECT_EQ(Flow::KindOf(row->cashTasks[2]), TaskType::SubTime) << row->name;
    EXPECT_EQ(Flow::KindOf(row->cashTasks[3]), TaskType::SevenCD) << row->name;
  }
}

TEST_F(CashOutTest, ARestartAtEveryStageKeepsTheStage) {
  SetBalance(RewardType::Cash, 10000);
  CashTaskData& level = Level(0);
  ASSERT_EQ(Flow::Submit(Row(0), level, "x", Clock::Now()), Flow::SubmitResult::Submitted);
  // Each pass restarts in task stage - 1 and then advances to task stage: the first pass tests
  // task 1, and the pass with stage 5 tests task 4 and advances no further.
  for (int stage = 2; stage <= 5; ++stage) {
    // A copy, not a reference: the store that holds the level is destroyed before the comparison.
    const CashTaskData before = Level(0);
    SaveManager::Save();
    Application::NotifyQuit();
    // What was written reads back as the same level.
    auto* store = SaveManager::Instance();
    ASSERT_TRUE(store);
    // The old store goes and a frame passes before a new one is made, so the level compared next
    // comes from the written save and not from memory.
    Platform::Destroy(store->gameObject());
    Application::Step();
    MakeStore();
    EXPECT_EQ(Level(0), before) << "stage " << stage - 1;
    if (stage <= 4) Flow::Advance(Row(0), Level(0), stage, Clock::Now());
  }
  EXPECT_EQ(Level(0).taskLevel, 3);
}

TEST_F(CashOutTest, SubmittingChecksTheBalanceAgain) {
  SetBalance(RewardType::Cash, 10000);
  CashTaskData& level = Level(0);
  // Puts the level in the state it has while the name entry is open, before the balance drops
  // below the amount.
  level.state = cashTaskState::Can;
  SetBalance(RewardType::Cash, 9000);  // spent while the entry was open
  EXPECT_EQ(Flow::Submit(Row(0), level, "x", Clock::Now()), Flow::SubmitResult::NotEnough);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), 9000);
  // A refused submission falls back to Not, takes nothing and sends no event.
  EXPECT_EQ(level.state, cashTaskState::Not);
  EXPECT_TRUE(stages.empty());
}

TEST_F(CashOutTest, DeadlinesAndTheLastTasksDays) {
  const DateTime now = Clock::Now();
  // A countdown of 3 days, shortened by 12 hours per ad. It began 2 days and 1 minute ago: two ads
  // put the deadline at 2 days, a minute in the past, while one ad puts it at 2.5 days, still
  // almost 12 hours ahead.
  CashTask subTime{static_cast<int>(TaskType::SubTime), 0, 3, 12};
  const DateTime start = now.AddDays(-2).AddMinutes(-1);
  EXPECT_LT(Flow::SubTimeDeadline(subTime, start, 2, 12), now) << "start + 3 days - 24 hours has passed";
  EXPECT_GT(Flow::SubTimeDeadline(subTime, start, 1, 12), now);

  CashTask last{static_cast<int>(TaskType::SevenCD), 0, 7, 0};
  // Days count from 1, so an hour in is day 1 and 4 days and a minute is day 5. Past the 7-day
  // deadline the number stays at 7 for one more day: 7.5 days still gives 7, and 8 days and a
  // minute gives 8.
  EXPECT_EQ(Flow::LastTaskDay(last, now.AddHours(-1), now), 1);
  EXPECT_EQ(Flow::LastTaskDay(last, now.AddDays(-4).AddMinutes(-1), now), 5);
  EXPECT_EQ(Flow::LastTaskDay(last, now.AddDays(-6).AddMinutes(-1), now), 7);
  EXPECT_EQ(Flow::LastTaskDay(last, now.AddDays(-7).AddHours(-12), now), 7) << "within a day after the deadline";
  EXPECT_EQ(Flow::LastTaskDay(last, now.AddDays(-8).AddMinutes(-1), now), 8);
  struct Case {
    int day, roll;
    bool fails;
  } cases[] = {{1, 1, false}, {2, 1, false}, {3, 3, true}, {3, 4, false}, {4, 5, true},
               {4, 6, false}, {5, 10, true}, {6, 1, false}, {7, 10, true}, {9, 10, true}};
  // On days 3 and 4 the pairs sit on both sides of the limit: a roll of 3 fails on day 3 and 4
  // does not, a roll of 5 fails on day 4 and 6 does not. The day and roll are printed to identify
  // a failing row.
  for (const Case& c : cases) EXPECT_EQ(Flow::LastTaskFails(c.day, c.roll), c.fails) << c.day << " " << c.roll;
}

TEST_F(CashOutTest, ABadSavedTaskOrStartTimeIsReadSafely) {
  SetBalance(RewardType::Cash, 10000);
  CashTaskData& level = Level(0);
  level.state = cashTaskState::In;
  level.taskLevel = 9;
  level.startTime = "not a time";
  // The level has four tasks, so the saved 9 is clamped to the last index, 3; the -4 below is
  // clamped to 0.
  EXPECT_EQ(Flow::CurrentTaskIndex(Row(0), level), 3);
  // A start time that cannot be parsed counts as starting at the time passed in.
  EXPECT_EQ(Flow::StartOf(level, Clock::Now()), Clock::Now());
  EXPECT_EQ(Flow::SubTimeHours(Row(0).cashTaskLevel, 9), 1) << "a task the level does not have";
  auto* screen = OpenCashOut();
  ASSERT_TRUE(screen);
  DateTime repaired;
  EXPECT_TRUE(DateTime::TryParse(*Level(0).startTime, repaired)) << "repaired on showing";
  level.taskLevel = -4;
  EXPECT_EQ(Flow::CurrentTaskIndex(Row(0), level), 0);
}

TEST_F(CashOutTest, StageNamesByKindAndAmount) {
  CashWithDrawConfigData cash{"", "", RewardType::Cash, 250000, {}};
  // The amount is in cents and the name in dollars: 250000 becomes task2500.
  EXPECT_EQ(Flow::StageEventName(cash, 3), "task2500_3");
  cash.cashCount = 20000;
  EXPECT_EQ(Flow::StageEventName(cash, 1), "") << "other amounts send nothing";
  // Gift-card kinds use a fixed prefix, so their odd amounts do not matter and still give a name.
  CashWithDrawConfigData amazon{"", "", RewardType::Amazon, 12345, {}};
  EXPECT_EQ(Flow::StageEventName(amazon, 4), "A_task_4");
  CashWithDrawConfigData walmart{"", "", RewardType::Walmart, 1, {}};
  EXPECT_EQ(Flow::StageEventName(walmart, 2), "W_task_2");
  // Whole dollars drop the decimals and thousands get a comma; other amounts keep two decimals.
  EXPECT_EQ(Flow::AmountText(250000), "$2,500");
  EXPECT_EQ(Flow::AmountText(12345), "$123.45");
}
