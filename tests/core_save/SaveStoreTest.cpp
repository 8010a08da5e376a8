/*
 * Drives the save store through its static calls and checks either its memory or the record texts
 * it leaves in the preferences. The fixture gathers log lines, unlock events and sent reward kinds
 * in vectors, which the tests compare after a step. Relaunch ends one launch and builds the
 * configuration and the store anew over the same preferences, so what is still there afterwards
 * was really saved. Preferences, clock and tables have to be set before MakeStore or Relaunch,
 * because the store reads them while it starts.
 */
#include <any>

#include "core/EventManager.h"
#include "core/save/SaveLinks.h"
#include "core/save/SaveManager.h"
#include "platform/system/Log.h"
#include "rewards/RewardsRegistration.h"
#include "tables/TableFixture.h"

using namespace BINGO;
using Platform::PlayerPrefs;

class SaveStoreTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    ConnectRewardsLinks();  // the sign-in and the new day run the prize rules, as in the game
    Platform::Log::AddSink([this](Platform::Log::Level level, const std::string& text) {
      lines.push_back({level, text});
    });
    for (const char* name : kEvents) {
      // Each lambda holds its own name, so events shows which features were unlocked and in what
      // order.
      listeners.push_back(EventManager::Action0([this, name] { events.push_back(name); }));
      EventManager::AddEventListener(name, listeners.back());
    }
    // The cast throws if the event carries anything but a RewardType, which fails the test.
    kindListener = EventManager::Action1([this](std::any kind) { sent.push_back(std::any_cast<RewardType>(kind)); });
    EventManager::AddEventListener("SendRewardiPhone", kindListener);
  }
  void TearDown() override {
    Platform::Log::ClearSinks();
    TableTest::TearDown();
  }
  // Ends the launch (as the operating system would) and starts a new one.
  SaveManager* Relaunch(const std::function<void()>& whileClosed = {}) {
    // Tests change records and relaunch without running a frame between, so this notice is what
    // gets those changes written. It has to come before Reset.
    Platform::Application::NotifyQuit();
    Platform::Application::Reset();
    // Runs when the old store has finished writing and the new one has not yet read, the one
    // moment when a stored text can be replaced without being overwritten.
    if (whileClosed) whileClosed();
    holder = nullptr;
    // Built in the staging area so that the tables are bound before the object goes live, and
    // given a frame before the store that reads them is made.
    auto* object = Platform::GameObject::Create("ConfigManager", Platform::GameObject::StagingArea());
    holder = object->AddComponent<ConfigManager>();
    holder->Bind(tables);
    object->SetParent(nullptr);
    Platform::Application::Step(1);
    return MakeStore();
  }
  int NewDayLines() const {
    int n = 0;
    for (const auto& [level, text] : lines) n += text == "新的一天";
    return n;
  }
  static constexpr const char* kEvents[] = {"IsPrizeEventListener", "IsCashoutEventListener",
                                            "IsSecondGameEndEventListener"};
  std::vector<EventManager::Action0> listeners;
  EventManager::Action1 kindListener;
  std::vector<std::pair<Platform::Log::Level, std::string>> lines;
  std::vector<std::string> events;
  std::vector<RewardType> sent;
};

TEST_F(SaveStoreTest, AFreshInstallWritesEveryRecordAndStartsANewDay) {
  // With no records stored yet, the starting values come from these single keys: 1234 becomes the
  // cash, 7 the video count, and 0 turns the music off.
  PlayerPrefs::SetInt("CashKey_A", 1234);
  PlayerPrefs::SetInt("AdsCount_A", 7);
  PlayerPrefs::SetInt("IsMusicOn_A", 0);
  MakeStore();
  for (const char* key : {"save_user", "save_item", "save_Prize", "save_GameA", "downloadStateData"})
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), 1234);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::BingoCard), 500);
  const UserData& user = SaveManager::GetUserData();
  EXPECT_EQ(user.VideoTimes, 7);
  EXPECT_FALSE(user.IsMusicOn);
  EXPECT_EQ(user.UserName.size(), 5u);
  EXPECT_EQ(user.cashTaskDatas.size(), 8u);
  EXPECT_EQ(user.cashTaskDatas[0].cashTaskLevel, "Cash100");
  EXPECT_EQ(user.waitCashDatas.size(), 8u);
  EXPECT_EQ(user.dailyTaskDatas.size(), 5u);
  // The new day stores the date alone, at midnight, not the time of the launch.
  EXPECT_EQ(user.LastLoginTimeTicks, Platform::DateTime(2026, 3, 10).Ticks());
  EXPECT_EQ(NewDayLines(), 1);
  EXPECT_TRUE(user.IsCashBubbleExtraBonusAvailable);
  ASSERT_EQ(SaveManager::DaliyPrizeData().size(), 1u);
  EXPECT_EQ(SaveManager::DaliyPrizeData()[0].AwardCount, 100);
  EXPECT_EQ(SaveManager::RealBubbleData().size(), 4u);
  EXPECT_EQ(SaveManager::RealJackpotData().size(), 8u);
}

TEST_F(SaveStoreTest, RecordTextsListTheMembersInOrderWithEnumsAsNumbers) {
  MakeStore();
  // Written straight through the reference, which asks for no checkpoint, hence the explicit Save.
  SaveManager::GetUserData().cashTaskDatas[0].state = cashTaskState::In;
  SaveManager::Save();
  // ordered_json keeps the members as they stand in the text. The plain json type sorts them by
  // name, and the order checks would then prove nothing.
  const auto user = nlohmann::ordered_json::parse(PlayerPrefs::GetString("save_user"));
  std::vector<std::string> keys;
  for (auto it = user.begin(); it != user.end(); ++it) keys.push_back(it.key());
  // Adding or removing a member of the user record changes this count.
  ASSERT_EQ(keys.size(), 42u);
  EXPECT_EQ(keys.front(), "FirstTimeStartGameTicks");
  EXPECT_EQ(keys[4], "NewBingoCardLeftTime");
  EXPECT_EQ(keys.back(), "IsGetGold2000");
  EXPECT_TRUE(user["NewBingoCardLeftTime"].is_null());
  EXPECT_EQ(user["cashTaskDatas"][0]["state"], 2);
  EXPECT_EQ(user["cashTaskDatas"][0].begin().key(), "cashTaskLevel");
  const auto item = nlohmann::ordered_json::parse(PlayerPrefs::GetString("save_item"));
  EXPECT_EQ(item.begin().key(), "Gold");
  EXPECT_EQ(item["realReward"]["iPhone14"], "0");
}

TEST_F(SaveStoreTest, ReadingIgnoresUnknownMembersAndKeepsMissingOnes) {
  // Three members are unknown and most known ones are absent, also inside realReward. Absent ones
  // keep their defaults at both levels: 500 cards and an iPhone14 of "0".
  PlayerPrefs::SetString("save_item", R"({"name":"x","hideFlags":0,"Gold":77,"Other":[1,2],"realReward":{"Sony_TV":"2.5"}})");
  MakeStore();
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 77);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::BingoCard), 500);
  EXPECT_EQ(SaveManager::GetItem<float>(RewardType::Sony_TV), 2.5f);
  EXPECT_EQ(SaveManager::GetItemData().realReward.iPhone14, "0");
  // Unknown or absent members do not count as damage, so no backup is made.
  EXPECT_FALSE(PlayerPrefs::HasKey("save_item.backup"));
}

TEST_F(SaveStoreTest, ACorruptedRecordSurvivesAsABackup) {
  // Two kinds of damage. This text cannot be parsed, so the whole record falls back to defaults.
  // The next one parses but has a text where a bool belongs, so only that member falls back and
  // IsShowGoldBar is still read. Both texts are backed up.
  PlayerPrefs::SetString("save_item", "{\"Gold\": 12,");
  PlayerPrefs::SetString("save_GameA", R"({"IsShowCashBar":"yes","IsShowGoldBar":true})");
  MakeStore();
  EXPECT_EQ(PlayerPrefs::GetString("save_item.backup"), "{\"Gold\": 12,");
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 0);
  // The start writes a fresh record over the damaged text, so the backup is the only place left
  // that holds it.
  EXPECT_NE(PlayerPrefs::GetString("save_item"), "{\"Gold\": 12,");
  EXPECT_TRUE(PlayerPrefs::HasKey("save_GameA.backup"));
  EXPECT_FALSE(SaveManager::GetGuideData().IsShowCashBar);
  EXPECT_TRUE(SaveManager::GetGuideData().IsShowGoldBar);
  int errors = 0;
  for (const auto& [level, text] : lines) errors += level == Platform::Log::Level::Error && text.find("save_item") != std::string::npos;
  EXPECT_EQ(errors, 1);

  // "[]" is valid JSON but not an object, so it counts as damaged as well. The first backup name
  // is taken, and the new text gets a numbered one instead of replacing it.
  Relaunch([] { PlayerPrefs::SetString("save_item", "[]"); });
  EXPECT_EQ(PlayerPrefs::GetString("save_item.backup"), "{\"Gold\": 12,");
  EXPECT_EQ(PlayerPrefs::GetString("save_item.backup.2"), "[]");
}

TEST_F(SaveStoreTest, CashUnlocksEachFeatureOnceInThresholdOrder) {
  MakeStore();
  // The prize feature opens at exactly 2000: 1999 stays silent and 1 more raises it. 2100 adds
  // nothing and 7100 opens the cash-out. Falling to 100 and climbing back to 7100 repeats neither.
  SaveManager::UpdateItem<int>(RewardType::Cash, 1999);
  EXPECT_TRUE(events.empty());
  SaveManager::UpdateItem<int>(RewardType::Cash, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"IsPrizeEventListener"}));
  SaveManager::UpdateItem<int>(RewardType::Cash, 100);
  EXPECT_EQ(events.size(), 1u);
  SaveManager::UpdateItem<int>(RewardType::Cash, 5000);
  EXPECT_EQ(events.back(), "IsCashoutEventListener");
  SaveManager::UpdateItem<int>(RewardType::Cash, -7000);
  SaveManager::UpdateItem<int>(RewardType::Cash, 7000);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_TRUE(SaveManager::IsPrize() && SaveManager::IsCashout());
}

TEST_F(SaveStoreTest, OneIncreaseCanCrossBothThresholds) {
  MakeStore();
  // The fraction is dropped, 4600.9 becoming 4600, and that one step raises both events, the lower
  // threshold first.
  SaveManager::UpdateItem<float>(RewardType::Cash, 4600.9f);
  EXPECT_EQ(events, (std::vector<std::string>{"IsPrizeEventListener", "IsCashoutEventListener"}));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), 4600);
}

TEST_F(SaveStoreTest, ItemCountsFloorFloatsAndPiecesKeepFractions) {
  MakeStore();
  SaveManager::UpdateItem<float>(RewardType::Gold, 2.7f);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 2);
  // 2 and -2.5 give -1 because the result is floored. Cutting toward zero would give 0, and so
  // would a balance that had kept its 0.7.
  SaveManager::UpdateItem<float>(RewardType::Gold, -2.5f);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), -1);
  SaveManager::UpdateItem<float>(RewardType::iPhone14, 0.35f);
  // Read as an int, a started piece counts as 1; the float and the stored text keep the exact
  // 0.35.
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::iPhone14), 1);
  EXPECT_EQ(SaveManager::GetItem<float>(RewardType::iPhone14), 0.35f);
  EXPECT_EQ(SaveManager::GetItemData().realReward.iPhone14, "0.35");
  // Goes to the fragment count, not to the cards themselves.
  SaveManager::UpdateItem<int>(RewardType::BingoCard_120, 4);
  EXPECT_EQ(SaveManager::GetItemData().BingoCardFragment, 4);
  // The balance is -1 at this point, so the sum is 25000000.
  SaveManager::UpdateItem<int>(RewardType::Gold, 25000001);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 25000000);

  sent.clear();
  int heard = 0;
  SaveManager::AddItemChangedEvent(Action<RewardType>([&](RewardType) { ++heard; }));
  // This kind has no stored count, so its value stays 0, yet the change listeners and the reward
  // event still hear of it.
  SaveManager::UpdateItem<int>(RewardType::BingoBall, 5);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::BingoBall), 0);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(sent, (std::vector<RewardType>{RewardType::BingoBall}));
  // The handler refers to a local variable, so it must be gone before the test returns.
  SaveManager::onItemChanged.clear();
}

TEST_F(SaveStoreTest, TheDayChangesAtMidnightOncePerLaunch) {
  Platform::Clock::Set(Platform::DateTime(2026, 3, 10, 23, 59, 0));
  MakeStore();
  ASSERT_EQ(NewDayLines(), 1);
  SaveManager::AddSignDay();
  SaveManager::SetFirstGetFlyReward(false);
  // Midnight passes while the game runs. Neither frames nor a pause and resume start the new day;
  // only the next launch does.
  Platform::Clock::Set(Platform::DateTime(2026, 3, 11, 0, 1, 0));
  Platform::Application::Step(5);
  Platform::Application::NotifyPause(true);
  Platform::Application::NotifyPause(false);
  EXPECT_EQ(NewDayLines(), 1);
  EXPECT_TRUE(SaveManager::IsSignToDay());

  Relaunch();
  EXPECT_EQ(NewDayLines(), 2);
  EXPECT_FALSE(SaveManager::IsSignToDay());
  EXPECT_TRUE(SaveManager::IsFirstGetFlyReward());
  EXPECT_EQ(SaveManager::LastLoginTimeTicks(), Platform::DateTime(2026, 3, 11));

  // A clock set back a year starts no new day, but the last login still follows it, this time with
  // the full hour and not midnight.
  Platform::Clock::Set(Platform::DateTime(2025, 3, 11, 8, 0, 0));
  Relaunch();
  EXPECT_EQ(NewDayLines(), 2);
  EXPECT_EQ(SaveManager::LastLoginTimeTicks(), Platform::DateTime(2025, 3, 11, 8, 0, 0));
}

TEST_F(SaveStoreTest, SignInCyclesThroughSevenDays) {
  MakeStore();
  int signals = 0;
  SaveManager::AddSignDailyEvent(Action<>([&] { ++signals; }));
  // Each pair sets a day and the day expected after signing in; 7 wraps round to 1. A sign-in
  // already made today does not block the next call, so four calls give four signals.
  for (auto [from, to] : {std::pair{7, 1}, {3, 4}, {1, 2}, {6, 7}}) {
    SaveManager::SetSignDay(from);
    SaveManager::AddSignDay();
    EXPECT_EQ(SaveManager::SignDay(), to);
  }
  EXPECT_EQ(signals, 4);
  EXPECT_TRUE(SaveManager::IsSignToDay());
  // Still one entry after four sign-ins, so the prize list is replaced and not added to.
  EXPECT_EQ(SaveManager::DaliyPrizeData().size(), 1u);
  SaveManager::OnSignDaily.clear();
}

TEST_F(SaveStoreTest, DailyTasksFollowAGrowingAndShrinkingTable) {
  ConfigManager::SetData("DailyTaskConfig", "h\na,1\nb,2\nc,3\n");
  MakeStore();
  SaveManager::UpdateDailyTaskOpen(0);
  SaveManager::UpdateDailyTaskOpen(2);
  // The third row's number changes and two rows are added. The opened marks stay with their
  // positions, so row 2 becomes 4 and keeps its mark, and the new rows start unopened.
  ConfigManager::SetData("DailyTaskConfig", "h\na,1\nb,2\nc,4\nd,5\ne,6\n");
  // A minute later is still the same day, so no new day comes into play.
  Platform::Clock::Advance(60);
  Relaunch();
  auto tasks = SaveManager::DailyTaskDatas();
  ASSERT_EQ(tasks.size(), 5u);
  EXPECT_EQ(tasks[2], (DailyTaskData{4, true}));
  EXPECT_TRUE(tasks[0].hadOpen);
  EXPECT_FALSE(tasks[1].hadOpen || tasks[3].hadOpen || tasks[4].hadOpen);
  ConfigManager::SetData("DailyTaskConfig", "h\na,1\nb,2\n");
  Relaunch();
  EXPECT_EQ(SaveManager::DailyTaskDatas().size(), 2u);

  EXPECT_FALSE(SaveManager::TaskIsNeedShowTip());
  // The first task is already opened, so the tip is due to the second, whose 2 rounds are now
  // played.
  SaveManager::UpdateDailyPlayBingoTimes(2);
  EXPECT_TRUE(SaveManager::TaskIsNeedShowTip());
}

TEST_F(SaveStoreTest, WaitingTipsGrowWithTheWithdrawTable) {
  MakeStore();
  SaveManager::UpdateCashHadShow(RewardType::Amazon, 10000);
  auto& withdraw = ConfigManager::CashWithDrawConfig();
  // Takes the table from 8 rows to 10. The table objects are bound again by Relaunch, so edits
  // made here are what the next store reads.
  for (int i = 0; i < 2; ++i)
    withdraw.Add(std::make_shared<CashWithDrawConfigData>(CashWithDrawConfigData{"X", "X", RewardType::Cash, 90000 + i, {}}));
  withdraw.cashWithDrawConfigDatas[3]->cashCount = 11111;
  Relaunch();
  const auto& tips = SaveManager::WaitCashDatas();
  ASSERT_EQ(tips.size(), 10u);
  // The amount follows the table while the mark made for 10000 stays: tips are matched by
  // position, not by amount.
  EXPECT_EQ(tips[3].cashCount, 11111);
  EXPECT_TRUE(tips[3].isShowTip);
  EXPECT_EQ(tips[9], (WaitCashData{RewardType::Cash, 90001, false}));
}

TEST_F(SaveStoreTest, CashOutProgressEntries) {
  MakeStore();
  EXPECT_EQ(SaveManager::GetCurCanCashMinCount(), 10000);
  // A copy, so the new state counts only once it is handed to UpdateCashTask. The smallest amount
  // then moves on to the next task, 20000.
  CashTaskData first = SaveManager::cashTaskDatas()[0];
  first.state = cashTaskState::In;
  SaveManager::UpdateCashTask(first);
  EXPECT_EQ(SaveManager::GetCurCanCashMinCount(), 20000);
  SaveManager::UpdateBingoSlotTimes(2);
  SaveManager::UpdateVideoTimes(3);
  // Only the task in progress counts slots and videos; the one after it stays at 0.
  EXPECT_EQ(SaveManager::cashTaskDatas()[0].bingoSlotTime, 2);
  EXPECT_EQ(SaveManager::cashTaskDatas()[0].watchADTime, 3);
  EXPECT_EQ(SaveManager::cashTaskDatas()[1].watchADTime, 0);

  SaveManager::UpdateItem<int>(RewardType::Cash, 20000);
  SaveManager::UpdateCashHadShow(RewardType::Cash, 10000);
  const auto& tips = SaveManager::WaitCashDatas();
  EXPECT_TRUE(tips[0].isShowTip && tips[1].isShowTip);
  EXPECT_FALSE(tips[2].isShowTip);
  EXPECT_FALSE(tips[3].isShowTip) << "a cash balance marks no gift-card tip of the same amount";
}

TEST_F(SaveStoreTest, TheSecondGameOfADayUnlocksOnce) {
  MakeStore();
  SaveManager::UpdateDailyPlayBingoTimes(1);
  EXPECT_TRUE(events.empty());
  SaveManager::UpdateDailyPlayBingoTimes(1);
  SaveManager::UpdateDailyPlayBingoTimes(1);
  EXPECT_EQ(events, (std::vector<std::string>{"IsSecondGameEndEventListener"}));
  // A full day, so the relaunch starts a new day. Two more rounds then raise nothing, because the
  // unlock is remembered across days.
  Platform::Clock::Advance(86400);
  Relaunch();
  SaveManager::UpdateDailyPlayBingoTimes(2);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(SaveStoreTest, SavingOnFocusLossWritesEveryRecordTogether) {
  MakeStore();
  SaveManager::UpdateItem<int>(RewardType::Gold, 40);
  SaveManager::SetGuideShown(GuideStep::Step_ClickCashBar, true);
  // No frame has ended since the grant, so the stored text is still the old one. Losing focus
  // writes at once, without waiting for that end.
  EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("save_item"))["Gold"], 0);
  Platform::Application::NotifyFocus(false);
  EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("save_item"))["Gold"], 40);
  EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("save_GameA"))["IsShowCashBar"], true);
  Relaunch();
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 40);
  EXPECT_TRUE(SaveManager::IsGuideShown(GuideStep::Step_ClickCashBar));
  EXPECT_FALSE(SaveManager::IsGuideShown(GuideStep::Step_ClickFirstTile));
}

TEST_F(SaveStoreTest, TheRoundHistoryKeepsTheLastFiftyRoundsAndIsSavedWithTheRecords) {
  MakeStore();
  // Three rounds more than are kept, so 1 to 3 drop out and 4 becomes the oldest. Round 53 holds
  // the balls 53 and 75 - 53 = 22.
  for (int round = 1; round <= 53; ++round) {
    RoundEntry e;
    e.round = round;
    e.seed = std::string(64, 'a');
    e.balls = {round, 75 - round};
    e.cardNumbers = {{1, 2, 3}, {4, 5, 6}};
    SaveManager::GetRoundHistory().Add(e);
  }
  SaveManager::UpdateItem<int>(RewardType::Gold, 40);
  Platform::Application::NotifyFocus(false);
  Relaunch();
  const auto& rounds = SaveManager::GetRoundHistory().rounds;
  ASSERT_EQ(rounds.size(), 50u);
  EXPECT_EQ(rounds.front().round, 4) << "the oldest go first";
  EXPECT_EQ(rounds.back().balls, (std::vector<int>{53, 22}));
  EXPECT_EQ(rounds.back().cardNumbers[1], (std::vector<int>{4, 5, 6}));
  // Round 10 now sits at index 6, so Find goes by the round's number, not its position. A dropped
  // round gives null.
  EXPECT_EQ(SaveManager::GetRoundHistory().Find(10)->round, 10);
  EXPECT_EQ(SaveManager::GetRoundHistory().Find(3), nullptr);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 40);
}

TEST_F(SaveStoreTest, ASecondStoreIsDestroyed) {
  SaveManager* first = MakeStore();
  // The second store must not take over the instance, or callers would leave the records of the
  // first.
  MakeStore();
  EXPECT_EQ(SaveManager::Instance(), first);
}
