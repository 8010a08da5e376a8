/*
 * Checks how AdjustEventManager turns game calls into attribution events: which token and
 * parameters go out, and when nothing does. Most tests call the fixture's manager and read the
 * recorded events back through Tracked or Tokens. The rest of the setup varies by test: the clock
 * is moved for stage times, a save store is added for milestones, and the application is stepped
 * for events that arrive over EventManager. The last test needs no manager and reads the shipped
 * token table instead.
 */
#include "ads_analytics/AdjustEventManager.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <set>

#include "AnalyticsFixture.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "platform/engine/GameObject.h"
#include "tables/TableFixture.h"

namespace BINGO {
namespace {

using Json = nlohmann::ordered_json;

// Adds a live manager to the analytics fixture. A test that must change the tokens before the
// manager exists uses AnalyticsTest directly.
class AdjustEventsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // Comes before the manager, as the tests here expect events to be tracked at once; with the
    // SDK unstarted they would only wait in its queue.
    Rez2::Rez2AdjustManager::Instance().InitConfig();
    manager = Platform::GameObject::Create("Analytics")->AddComponent<AdjustEventManager>();
  }
  AdjustEventManager* manager = nullptr;
};

// Table-driven: each row holds one call and the key it should report, written without the "tok_"
// prefix that the test tokens carry.
TEST_F(AdjustEventsTest, EveryOperationSendsItsKeyWithItsParameters) {
  struct Case {
    std::function<void(AdjustEventManager&)> send;
    std::string key;  // "" : nothing is sent
    // The object keeps insertion order and is compared as dumped text, so a row must list its
    // parameters in the order they are sent.
    Json params = Json::object();
  };
  AdjustEventManager& m = *manager;
  (void)m;
  // Numbers and ad types are expected as text, such as 95 as "95" and RV as "1". Some rows pin a
  // shared key: three and four cards both report 4card. Rows with an empty key cover arguments
  // that must send nothing.
  const Case cases[] = {
      {[](auto& m) { m.SendOpenGameEvent(); }, "open"},
      {[](auto& m) { m.SendCloseGameEvent(); }, "close"},
      {[](auto& m) { m.SendAdEvent("加球", AdsType::RV); }, "ad", {{"id", "加球"}, {"type", "1"}}},
      {[](auto& m) { m.SendNoAdEvent("普通轮盘Next播插屏", AdsType::IV); }, "noad",
       {{"id", "普通轮盘Next播插屏"}, {"type", "0"}}},
      {[](auto& m) { m.SendStageStartEvent("7"); }, "stage_start", {{"id", "7"}}},
      {[](auto& m) { m.SendStageEndEvent("7", 8, 95, 1); }, "stage_end",
       {{"id", "7"}, {"next_stage_id", "8"}, {"time", "95"}, {"result", "1"}}},
      {[](auto& m) { m.SendTask100_1Event(); }, "task100_1"},
      {[](auto& m) { m.SendTask100_4Event(); }, "task100_4"},
      {[](auto& m) { m.SendTask150_2Event(); }, "task150_2"},
      {[](auto& m) { m.SendTask250_3Event(); }, "task250_3"},
      {[](auto& m) { m.SendTask500_4Event(); }, "task500_4"},
      {[](auto& m) { m.SendTask1000_1Event(); }, "task1000_1"},
      {[](auto& m) { m.SendTask2500_4Event(); }, "task2500_4"},
      {[](auto& m) { m.SendTaskA500_1Event(); }, "A_task_1"},
      {[](auto& m) { m.SendTaskA500_4Event(); }, "A_task_4"},
      {[](auto& m) { m.SendTaskW500_2Event(); }, "W_task_2"},
      {[](auto& m) { m.SendTaskW500_3Event(); }, "W_task_3"},
      {[](auto& m) { m.SendGetGold10Event(); }, "GOLD_10"},
      {[](auto& m) { m.SendGetGold80Event(); }, "GOLD_80"},
      {[](auto& m) { m.SendGetGold2000Event(); }, "GOLD_2000"},
      {[](auto& m) { m.SendStoreBuyBingoCard(RewardType::Cash, 120); }, "cashbuy_120"},
      {[](auto& m) { m.SendStoreBuyBingoCard(RewardType::Cash, 240); }, "cashbuy_240"},
      {[](auto& m) { m.SendStoreBuyBingoCard(RewardType::Gold, 120); }, "goldbuy_120"},
      {[](auto& m) { m.SendStoreBuyBingoCard(RewardType::Gold, 240); }, "goldbuy_240"},
      {[](auto& m) { m.SendStoreBuyBingoCard(RewardType::Gold, 100); }, "goldbuy_240"},
      {[](auto& m) { m.SendStoreBuyBingoCard(RewardType::BingoCard, 120); }, ""},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ClickCashBar); }, "guide_1"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ClickGoldBar); }, "guide_2"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_RewardBingoSlotCash_30); }, "guide_3"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ShowGameScratchGuide); }, "guide_4"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ShowPuzzleGuide); }, "guide_5"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ShowGamePropGuide); }, "guide_6"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ShowGameBoxGuide); }, "guide_7"},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_NewbieGuideCompleted); }, ""},
      {[](auto& m) { m.SendGuideEvent(GuideStep::Step_ClickFirstTile); }, ""},
      {[](auto& m) { m.SendRewardDailyDebris(); }, "Daily_reward"},
      {[](auto& m) { m.SendSelectCardPlay(1); }, "1card"},
      {[](auto& m) { m.SendSelectCardPlay(2); }, "2card"},
      {[](auto& m) { m.SendSelectCardPlay(3); }, "4card"},
      {[](auto& m) { m.SendSelectCardPlay(4); }, "4card"},
      {[](auto& m) { m.SendUpWithdraw_Click(); }, "upWithdraw_Click"},
      {[](auto& m) { m.SendUpWithdraw_OK(); }, "upWithdraw_OK"},
      {[](auto& m) { m.SendUpPUZZLE_Click(); }, "upPUZZLE_Click"},
      {[](auto& m) { m.SendUpPUZZLE_OK(); }, "upPUZZLE_OK"},
      {[](auto& m) { m.SendUpTask_Click(); }, "upTask_Click"},
      {[](auto& m) { m.SendUpTask_OK(); }, "upTask_OK"},
      {[](auto& m) { m.SendOpenApp_A(); }, "A_OpenApp"},
      {[](auto& m) { m.SendCloseApp_A(); }, "A_CloseApp"},
      {[](auto& m) { m.SendADEvent_A("x", "1"); }, "A_ADS", {{"id", "x"}, {"type", "1"}}},
      {[](auto& m) { m.SendNoADEvent_A("y", "0"); }, "A_NoADS", {{"id", "y"}, {"type", "0"}}},
      {[](auto& m) { m.SendStage_start_A(); }, "A_Stage_start_TOKEN"},
      {[](auto& m) { m.SendStage_end_A(); }, "A_Stage_end_TOKE"},
      {[](auto& m) { m.SendClickCash_A(); }, "A_ClickCash"},
      {[](auto& m) { m.SendWheelSpin_A(); }, "A_WheelSpin"},
      {[](auto& m) { m.SendNotWheelSpin_A(); }, "A_NotWheelSpin"},
      {[](auto& m) { m.SendTriggerDownload_A(); }, "A_TriggerDownload"},
      {[](auto& m) { m.SendSelDownload_A(); }, "A_SelDownload"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.empty() ? "(nothing)" : c.key);
    // Events pile up from row to row, so each row is judged by how much the list grows: by one for
    // a key, by none for an empty key.
    const size_t before = Tracked().size();
    c.send(*manager);
    const auto events = Tracked();
    if (c.key.empty()) {
      EXPECT_EQ(events.size(), before);
      continue;
    }
    // Stops the test if nothing was added, since back() would then read the event of an earlier
    // row.
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().name, "tok_" + c.key);
    EXPECT_EQ(events.back().params.dump(), c.params.dump()) << "names, values and their order";
  }
}

TEST_F(AdjustEventsTest, KeysWithoutATokenSendNothing) {
  // The two keys in the second list are left without a token, so of the three calls below only the
  // last one is tracked.
  UseTokens(AllTokenKeys(), {"1card", "stage_end"});
  manager->SendSelectCardPlay(1);
  manager->SendStageEndEvent("1", 2, 0, 1);
  manager->SendSelectCardPlay(2);
  EXPECT_EQ(Tokens(), std::vector<std::string>{"tok_2card"});
}

TEST_F(AdjustEventsTest, StageEndTimeZeroIsMeasuredFromTheStageStart) {
  const auto lastTime = [this] { return Tracked().back().params.at("time").get<std::string>(); };
  Platform::Clock::Advance(50);
  manager->SendStageEndEvent("1", 2, 0, 0);
  EXPECT_EQ(lastTime(), "50") << "before any start: from the manager's creation";
  manager->SendStageStartEvent("1");
  Platform::Clock::Advance(120.9);
  manager->SendStageEndEvent("1", 2, 0, 0);
  // The 120.9 s since the start are cut to whole seconds; rounding would give 121.
  EXPECT_EQ(lastTime(), "120");
  Platform::Clock::Advance(-300);  // the phone's clock went back
  manager->SendStageEndEvent("1", 2, 0, 0);
  // The start has not moved, so the time since it is 120.9 - 300 = -179.1 s. The sign and the
  // fraction are dropped, which leaves 179.
  EXPECT_EQ(lastTime(), "179");
  manager->SendStageEndEvent("1", 2, -4, 0);
  EXPECT_EQ(lastTime(), "-4") << "any other time is sent as given";
}

TEST_F(AdjustEventsTest, IPhoneMilestonesAreSentOnceEachAndOnlyTheHighestPassed) {
  // Built under the staging area and moved out only after Bind, so the tables are already in place
  // when the object joins the ordinary hierarchy.
  auto* tablesObject = Platform::GameObject::Create("ConfigManager", Platform::GameObject::StagingArea());
  tablesObject->AddComponent<ConfigManager>()->Bind(TableSet::FromBuiltin(SourceDir() / "content" / "builtin"));
  tablesObject->SetParent(nullptr);
  Platform::GameObject::Create("Save")->AddComponent<SaveManager>();
  std::vector<std::string> sent;
  // At 9 no milestone is reached, 25 sends iPhone_20, 35 sends iPhone_30, and 36 sends nothing
  // because 30 has already gone out.
  for (float progress : {9.f, 25.f, 35.f, 36.f}) {
    // UpdateItem takes a change and not a total: going from 9 to 25 passes 16.
    SaveManager::UpdateItem<float>(RewardType::iPhone14, progress - SaveManager::GetIPhone14());
    ASSERT_FLOAT_EQ(SaveManager::GetIPhone14(), progress);
    manager->SendRewardiPhone(RewardType::iPhone14);
    // A reward of another type must not report a milestone, whatever the saved progress is.
    manager->SendRewardiPhone(RewardType::Gold);
  }
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_iPhone_20", "tok_iPhone_30"}));
  // Milestone 10 was jumped over on the way from 9 to 25: it is neither sent nor marked as sent.
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("iPhone_10"), 0);
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("iPhone_20"), 1);
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("iPhone_30"), 1);
}

// Unlike the test above, no SaveManager is created, so there is no progress to compare with the
// milestones.
TEST_F(AdjustEventsTest, IPhoneMilestoneWithoutASaveStoreSendsNothing) {
  manager->SendRewardiPhone(RewardType::iPhone14);
  EXPECT_TRUE(Tracked().empty());
}

TEST_F(AdjustEventsTest, BusEventsAreReportedOnlyFromThreeSecondsAfterStart) {
  Platform::Application::Step(1);  // Start
  // Stops just short of the three-second mark; the 0.2 s further down brings the total to 3.1 s.
  Platform::Application::RunFor(2.9);
  EventManager::DispatchEvent("AddGuideShownChangedEvent", GuideStep::Step_ClickCashBar);
  EXPECT_TRUE(Tracked().empty());
  Platform::Application::RunFor(0.2);
  EventManager::DispatchEvent("AddGuideShownChangedEvent", GuideStep::Step_ClickGoldBar);
  // A payload of the wrong type must be ignored. The early event is missing from the final list as
  // well, so it was dropped and not kept for later.
  EventManager::DispatchEvent("AddGuideShownChangedEvent", std::string("not a step"));
  EXPECT_EQ(Tokens(), std::vector<std::string>{"tok_guide_2"});
}

TEST_F(AdjustEventsTest, ALaterManagerDestroysItself) {
  auto* second = Platform::GameObject::Create("Second")->AddComponent<AdjustEventManager>();
  EXPECT_EQ(AdjustEventManager::Instance(), manager);
  // A Ptr tests false once its target is destroyed, while the raw pointer would dangle after the
  // step below.
  Platform::Ptr<AdjustEventManager> late(second);
  Platform::Application::Step(1);
  EXPECT_FALSE(late);
}

TEST_F(AnalyticsTest, WithoutAnAppTokenTheAttributionSdkStaysUnstartedAndEventsWait) {
  // Takes the app token away before InitConfig runs, which is why this test makes its own manager
  // afterwards.
  UseTokens(AllTokenKeys(), {"adjustID"});
  Rez2::Rez2AdjustManager::Instance().InitConfig();
  EXPECT_FALSE(Platform::LocalAttribution::IsStarted());
  auto* manager = Platform::GameObject::Create("Analytics")->AddComponent<AdjustEventManager>();
  manager->SendOpenGameEvent();
  manager->SendSelectCardPlay(2);
  EXPECT_EQ(Platform::LocalAttribution::PendingCount(), 2u) << "looked up and handed to the unstarted SDK";
  EXPECT_TRUE(Tracked().empty());
  // Starting the SDK by hand releases the waiting events in the order they were sent.
  Platform::LocalAttribution::Start(Platform::AttributionConfig("app", Platform::AttributionEnvironment::Production));
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"tok_open", "tok_2card"}));
}

}  // namespace
}  // namespace BINGO

namespace BINGO {
namespace {

// Guards the content file itself and not the test tokens: each key the code can look up needs a
// row with a non-empty value that no other key shares.
TEST(TokenContentTest, TheShippedTokenTableHasADistinctTokenForEveryEventKey) {
  // Binary mode hands the bytes to Load without newline translation, so the result is the same on
  // each platform.
  std::ifstream in(SourceDir() / "content" / "launcher" / "SDKTokenConfig.csv", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  Rez2::SDKTokenConfig table;
  table.Load(text.str());
  std::set<std::string> tokens;
  for (const std::string& key : AllTokenKeys()) {
    const auto row = table.Find_参数(key);
    // Must stop the test when the row is missing, because the next lines dereference it.
    ASSERT_TRUE(row) << key;
    EXPECT_FALSE(row->数值.empty()) << key;
    // The second member of insert's result is false when the value is already in the set, which
    // exposes a token given to two keys.
    EXPECT_TRUE(tokens.insert(row->数值).second) << "token of " << key << " is used twice";
  }
}

}  // namespace
}  // namespace BINGO
