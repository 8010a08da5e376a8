// The normal and the cash wheel on the shipped templates, driven by clicks: where a spin
// stops, what it pays, free and ad spins, Next, and tables that leave nothing to win.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoundPlayFixture.h"
#include "bingo/GameHelper.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/RePlayPanel.h"
#include "core/save/SaveManager.h"
#include "minigames/CashWheelPanel.h"
#include "minigames/EasyWheel.h"
#include "minigames/EasyWheelRules.h"
#include "minigames/FullWheelRules.h"
#include "minigames/MinigamesRegistration.h"
#include "minigames/NormalWheelItem.h"
#include "minigames/NormalWheelPanel.h"
#include "minigames/WheelItem.h"
#include "minigames/WheelItemConfig.h"
#include "platform/system/Log.h"

using namespace BINGO;
using Platform::Application;
namespace Rules = V_Module::Wheel::EasyWheelRules;

namespace {

// Builds a wheel row with a single bracket. The default bracket takes any balance from 0 up, so a
// test that does not care about balances can leave it out. The upper amount is not paid: {100,
// 101} pays exactly 100, while equal ends such as {500, 500} pay that number.
WheelConfigData Row(const char* name, RewardType kind, float weight, Vector2Int amounts,
                    Vector2Int bracket = {0, INT_MAX}) {
  return {name, kind, "", {{"b0", weight, bracket, amounts}}};
}

}  // namespace

TEST(EasyWheelAngles, EverySpinEndsInsideTheSegmentItAskedFor) {
  // Segment i sits at -(360 / n) * i; the pointer stays at 0.
  EXPECT_FLOAT_EQ(Rules::SegmentAngle(3, 8), -135);
  // Spin 3 of 8: ten turns back, then 90 degrees on, within half a segment.
  EXPECT_FLOAT_EQ(Rules::TargetAngle(3, 8, 0), -3532.5f);
  // The centre for spin 3 is -3600 + 90 = -3510, and the last argument moves the stop across the
  // segment: 0 gives -22.5 degrees and 1 gives +22.5.
  EXPECT_FLOAT_EQ(Rules::TargetAngle(3, 8, 1), -3487.5f);
  EXPECT_FLOAT_EQ(Rules::TargetAngle(1, 8, 0), -3622.5f);
  EXPECT_FLOAT_EQ(Rules::TargetAngle(1, 8, 1), -3577.5f);
  // The draws stay off 0 and 1, where the pointer would sit on the border between two segments and
  // float rounding could decide the result.
  for (int n : {6, 8, 12})
    for (int index = 1; index <= n; ++index)
      for (float u : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(std::to_string(n) + " segments, spin " + std::to_string(index) + ", u " + std::to_string(u));
        // SegmentUnderPointer has to undo TargetAngle: if the two disagreed, the wheel would stop
        // on one segment and pay another.
        EXPECT_EQ(Rules::SegmentUnderPointer(Rules::TargetAngle(index, n, u), n), index);
        // From wherever the last spin left the disc.
        EXPECT_EQ(Rules::SegmentUnderPointer(Rules::WithinOneTurn(Rules::TargetAngle(index, n, u)), n), index);
      }
  EXPECT_EQ(Rules::SegmentUnderPointer(Rules::TargetAngle(0, 8, 0.5f), 8), 1) << "kept within 1 ... n";
  EXPECT_EQ(Rules::SegmentUnderPointer(Rules::TargetAngle(9, 8, 0.5f), 8), 8);
  // Nine turns are added: -3510 + 3240 = -270. A positive angle is taken one turn back, so 30
  // becomes -330 and the next spin starts from a rotation that is not above zero.
  EXPECT_FLOAT_EQ(Rules::WithinOneTurn(-3510), -270);
  EXPECT_FLOAT_EQ(Rules::WithinOneTurn(30), -330);
}

TEST(FullWheelRules, OnlyRowsThatCanPayWhatTheyShowAreLandedOn) {
  const Holdings none = [](RewardType) { return 0.0; };
  const std::vector<WheelConfigData> rows{
      Row("Balls", RewardType::BingoBall, 50, {1, 3}),         // stores nothing
      Row("Lucky", RewardType::LuckyPuzzle, 50, {1, 3}),       // stores nothing
      Row("Free", RewardType::Gold, 50, {0, 1}),               // pays nothing
      Row("Rich", RewardType::Cash, 50, {10, 20}, {100, 200}),  // not this balance
      Row("Gold", RewardType::Gold, 1, {100, 101}),
      Row("Fixed", RewardType::Walmart, 1, {500, 500}),          // a single number
      Row("Ninth", RewardType::Gold, 50, {1, 2}),              // no segment on a wheel of 6
  };
  // The balance is 0 for every kind, so the Rich row's bracket from 100 does not apply. Gold and
  // Fixed keep their weight of 1; the other rows drop to 0 despite weighing 50, the last because
  // its index 6 lies beyond a wheel of six.
  EXPECT_EQ(FullWheelRules::Weights(rows, 6, none), (std::vector<float>{0, 0, 0, 0, 1, 1, 0}));
  // The pick is random, so it is repeated. Each heavy row that should be excluded would come up
  // soon if its weight still counted.
  for (int i = 0; i < 50; ++i) {
    const auto won = FullWheelRules::Pick(rows, 6, none, -1);
    ASSERT_TRUE(won);
    EXPECT_TRUE(won->row == 4 || won->row == 5) << won->row;
    EXPECT_EQ(won->amount, won->row == 4 ? 100 : 500);
    EXPECT_EQ(won->kind, rows[won->row].rewardType);
  }
  // The last argument is the row of a due first reward, counted from 0, or -1 for none. Index 5
  // skips the draw.
  EXPECT_EQ(FullWheelRules::Pick(rows, 6, none, 5)->row, 5) << "a due first reward that can pay";
  // Row 3 has no weight at a balance of 0, yet as a first reward it pays from its first bracket,
  // 10 to 19.
  const auto rich = FullWheelRules::Pick(rows, 6, none, 3);
  EXPECT_EQ(rich->row, 3) << "the first reward is fixed: outside its brackets its first one pays";
  EXPECT_GE(rich->amount, 10);
  EXPECT_LT(rich->amount, 20);
  // A first reward is not forced onto a row that stores nothing, pays nothing or has no segment;
  // these indexes fall back to the weighted draw.
  for (int stores_nothing : {0, 1, 2, 6})
    EXPECT_NE(FullWheelRules::Pick(rows, 6, none, stores_nothing)->row, stores_nothing) << "drawn instead";
  const std::vector<WheelConfigData> nothing{rows[0], rows[2], rows[3]};
  EXPECT_FALSE(FullWheelRules::Pick(nothing, 8, none, 0));
  // CanLand has to agree with Pick, so that a wheel can be turned down before a spin starts
  // instead of stopping without a prize.
  EXPECT_FALSE(FullWheelRules::CanLand(nothing, 8, none, 0));
  EXPECT_FALSE(FullWheelRules::CanLand({}, 8, none, -1));
  // Walmart amounts are hundredths shown as money, scratch cards are hundredths shown as a plain
  // fraction, and Gold is a whole number.
  EXPECT_EQ(FullWheelRules::AmountText(RewardType::Walmart, 150), "$1.50");
  EXPECT_EQ(FullWheelRules::AmountText(RewardType::ScratchCard, 75), "0.75");
  EXPECT_EQ(FullWheelRules::AmountText(RewardType::Gold, 250), "250");
}

TEST(WheelItemConfig, ReadsItsRowsAndNamesTheRecordItCannotRead) {
  using V_Module::Wheel::WheelItemConfig;
  const auto config = WheelItemConfig::FromJson(nlohmann::json::parse(R"({"wheelItemDatas": [
      {"name": "Coins", "itemIndex": 2, "wheelItemType": 3, "icon": "Sprites/bingo/IconGold", "count": 1500,
       "countFormat": "{0:N0}"}]})"), "data/Demo");
  ASSERT_TRUE(config->Find(2));
  EXPECT_EQ(config->Find(2)->count, 1500);
  // The stored number is one lower than the one in the enumerator's name: 3 reads as Type_4.
  EXPECT_EQ(config->Find(2)->wheelItemType, V_Module::Wheel::WheelItemType::Type_4);
  EXPECT_FALSE(config->Find(1));
  // Three ways to fail: no itemIndex, a type outside the known range, and an index that is not a
  // number.
  for (const char* bad : {R"({"wheelItemDatas": [{"name": "x"}]})", R"({"wheelItemDatas": [{"itemIndex": 1, "wheelItemType": 10}]})",
                          R"({"wheelItemDatas": [{"itemIndex": "one"}]})"}) {
    try {
      WheelItemConfig::FromJson(nlohmann::json::parse(bad), "data/Demo");
      // Reached when nothing was thrown, which would mean a broken record had been accepted
      // silently.
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& e) {
      // The message has to carry the source name passed in and the record's position, counted from
      // 0, so a broken table can be found.
      EXPECT_NE(std::string(e.what()).find("data/Demo: record 0"), std::string::npos) << e.what();
    }
  }
}

// Opens wheels by name and drives them with clicks, on top of the reward scene and without a round
// around them. Segments are counted from 1 as the wheel reports them, while Items() and the config
// rows are counted from 0, so the helpers and tests convert between the two. SegmentAtTheTop looks
// at what is drawn, which makes it an independent check on the segment the wheel says it won.
class WheelsTest : public RewardSceneTest {
 protected:
  void SetUp() override {
    RewardSceneTest::SetUp();
    RegisterMinigamesComponents();
  }
  template <class P>
  P* Open(const char* name) {
    PanelManager::ShowPanel(name);
    Application::Step();
    auto* panel = Shown<P>(name);
    // Null also stands for a panel that has closed again within the step, so tests assert the
    // result before using it.
    return panel && panel->IsPanelShowing() ? panel : nullptr;
  }
  static Platform::Text* SpinLabel(FullWheelPanel& wheel) { return wheel.mSpinText.Get(); }
  static std::string SegmentText(FullWheelPanel& wheel, int segment) {
    return wheel.Items()[static_cast<size_t>(segment - 1)]->mItemDetail->text;
  }
  // Spins by the button and waits for the wheel to stop.
  void SpinToTheEnd(FullWheelPanel& wheel) {
    // Suits a free spin only, since no ad is completed here. A failed ASSERT leaves this helper
    // but not the test that called it.
    ASSERT_TRUE(Click(wheel.mSpinButton));
    ASSERT_TRUE(Application::RunUntil([&] { return wheel.IsPaid(); }, 8));
  }
  // The segment drawn under the pointer: its icon straight above the disc's centre.
  static int SegmentAtTheTop(FullWheelPanel& wheel) {
    const Platform::Vector2 centre = wheel.mEasyWheel->mPanel->transform().position();
    int best = 0;
    float bestY = -1e9f;
    for (size_t i = 0; i < wheel.Items().size(); ++i) {
      const Platform::Vector2 p = wheel.Items()[i]->mIcon->transform().position();
      // Compares heights relative to the centre, so the disc's place on the canvas does not
      // matter. The + 1 turns the item's position into a segment number.
      if (p.y - centre.y > bestY) bestY = p.y - centre.y, best = static_cast<int>(i) + 1;
    }
    return best;
  }
};

TEST_F(WheelsTest, ASegmentShowsItsConfigRowOrElseItsIndex) {
  auto config = V_Module::Wheel::WheelItemConfig::FromJson(
      nlohmann::json::parse(R"({"wheelItemDatas": [{"itemIndex": 1, "icon": "Sprites/bingo/IconGold", "count": 1500,
                                                      "countFormat": "{0:N0} coins"}]})"),
      "data/Demo");
  auto* object = Platform::GameObject::Create("Segment", canvas);
  auto* item = object->AddComponent<V_Module::Wheel::WheelItem>();
  item->mIcon = Platform::GameObject::Create("Icon", object)->AddComponent<Platform::Image>();
  item->mCount = Platform::GameObject::Create("Count", object)->AddComponent<Platform::Text>();
  item->mWheelItemConfig = config;
  item->mIconSize = {60, 60};
  item->InitItem(1);
  EXPECT_EQ(item->mCount->text, "1,500 coins");
  ASSERT_TRUE(item->mIcon->sprite);
  // The drawn width is size times scale, and half a unit is left for rounding around the requested
  // 60.
  EXPECT_LE(item->mIcon->transform().size().x * item->mIcon->transform().localScale.x, 60.5f);
  std::vector<std::string> warnings;
  // The sink writes to a local vector by reference, so it is cleared right after the one call it
  // watches.
  Platform::Log::AddSink([&](Platform::Log::Level level, const std::string& text) {
    if (level == Platform::Log::Level::Warn) warnings.push_back(text);
  });
  // Index 4 has no record: the segment falls back to showing its number and leaves a warning
  // instead of failing.
  item->InitItem(4);
  Platform::Log::ClearSinks();
  EXPECT_EQ(item->mCount->text, "4");
  EXPECT_EQ(warnings, std::vector<std::string>{"[V_Module.Wheel.WheelItemConfig]data not found! index: 4"});
}

TEST_F(WheelsTest, ANewPlayersFirstNormalSpinIsFreeAndLandsOnTheIPhoneThenSpinsCostAnAd) {
  auto* wheel = Open<NormalWheelPanel>("NormalWheelPanel");
  ASSERT_TRUE(wheel);
  ASSERT_EQ(wheel->Items().size(), 8u);
  EXPECT_EQ(SpinLabel(*wheel)->text, "Free Spin");
  EXPECT_FALSE(wheel->mVideoIcon->activeSelf());
  // The free spin is gone before the button is clicked, so closing and reopening the wheel does
  // not bring it back.
  EXPECT_FALSE(SaveManager::IsNormalWheelFreeSpinAvailable()) << "showing the wheel uses the free spin";
  EXPECT_FALSE(wheel->mNextButton->gameObject()->activeSelf()) << "Next shows late";
  const auto& rows = ConfigManager::NormalWheelConfig().wheelConfigDatas;
  EXPECT_FALSE(SegmentText(*wheel, 2).empty()) << "a teaser";

  // The balance before the spin; the stored gain is compared with it after the wheel has stopped.
  const float pieces = SaveManager::GetItem<float>(RewardType::iPhone14);
  ASSERT_TRUE(Click(wheel->mSpinButton));
  EXPECT_TRUE(ads.empty());
  EXPECT_TRUE(wheel->IsLocked());
  EXPECT_TRUE(wheel->mEasyWheel->IsSpinning());
  // The segment check below rests on this row being first in the table. If the table is reordered,
  // this assertion fails first and says why.
  ASSERT_EQ(rows[0].rewardType, RewardType::iPhone14);
  EXPECT_EQ(wheel->WonSegment(), 1);
  // The first reward is used up when the spin starts, well before it is paid.
  EXPECT_FALSE(SaveManager::IsNormalWheelFirstReward());
  RunFor(3);
  EXPECT_FALSE(wheel->IsPaid()) << "pays when the wheel stops";
  ASSERT_TRUE(Application::RunUntil([&] { return wheel->IsPaid(); }, 4));
  EXPECT_LE(wheel->mEasyWheel->mPanel->transform().localRotation, -3240) << "ten turns, give or take a segment";
  EXPECT_EQ(wheel->mEasyWheel->SegmentUnderPointer(), 1);
  // Asked twice on purpose: the line above trusts the wheel's own angle, this one the icon
  // positions on the screen.
  EXPECT_EQ(SegmentAtTheTop(*wheel), 1);
  EXPECT_EQ(wheel->WonKind(), RewardType::iPhone14);
  EXPECT_GE(wheel->WonAmount(), 1);
  EXPECT_LT(wheel->WonAmount(), 3);
  // The teaser on the segment has been replaced by the amount that was really paid.
  EXPECT_EQ(SegmentText(*wheel, 1), std::to_string(wheel->WonAmount()));
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(RewardType::iPhone14), pieces + static_cast<float>(wheel->WonAmount()));
  RunFor(2.5);
  EXPECT_FALSE(wheel->IsPanelShowing()) << "hides 2 s after the stop";

  // Every later showing: the spin costs an ad, and nothing turns until it completes.
  ASSERT_EQ(Open<NormalWheelPanel>("NormalWheelPanel"), wheel);
  EXPECT_EQ(SpinLabel(*wheel)->text, "Spin Gifts");
  EXPECT_TRUE(wheel->mVideoIcon->activeSelf());
  EXPECT_FALSE(wheel->IsLocked());
  ASSERT_TRUE(Click(wheel->mSpinButton));
  ASSERT_EQ(ads, std::vector<std::string>{"[RV]普通轮盘奖励领取"});
  RunFor(1);
  EXPECT_FALSE(wheel->mEasyWheel->IsSpinning());
  EXPECT_FALSE(wheel->IsLocked()) << "a declined ad leaves the wheel unspun and unlocked";
  std::map<RewardType, float> before;
  // The kind that will be won is not known until the ad completes, so the balance of each row's
  // kind is kept.
  for (const auto& row : rows) before[row.rewardType] = SaveManager::GetItem<float>(row.rewardType);
  CompleteAd();
  EXPECT_TRUE(wheel->mEasyWheel->IsSpinning());
  ASSERT_TRUE(Application::RunUntil([&] { return wheel->IsPaid(); }, 8));
  EXPECT_EQ(wheel->mEasyWheel->SegmentUnderPointer(), wheel->WonSegment());
  EXPECT_EQ(SegmentAtTheTop(*wheel), wheel->WonSegment());
  // The segment counts from 1 and the rows from 0.
  const WheelConfigData& won = rows[static_cast<size_t>(wheel->WonSegment() - 1)];
  EXPECT_EQ(wheel->WonKind(), won.rewardType);
  EXPECT_EQ(SegmentText(*wheel, wheel->WonSegment()), FullWheelRules::AmountText(won.rewardType, wheel->WonAmount()));
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(won.rewardType), before[won.rewardType] + static_cast<float>(wheel->WonAmount()));
  EXPECT_FALSE(Click(wheel->mSpinButton)) << "one spin a showing";
  // The refused click must not have asked for another ad either.
  EXPECT_EQ(ads.size(), 1u);
}

TEST_F(WheelsTest, TheWheelStopsOnTheSegmentItPaysWhicheverThatIs) {
  // A first reward still due would land on its own row and ignore the weights set below.
  SaveManager::SetNormalWheelFirstReward(false);
  auto& rows = ConfigManager::NormalWheelConfig().wheelConfigDatas;
  for (int target = 1; target <= 8; ++target) {
    SCOPED_TRACE(target);
    rows = {};
    // One row has all the weight, and each row pays its own amount: with target 3 the wheel pays
    // 300, so a wrong segment would also show in the Gold balance.
    for (int i = 1; i <= 8; ++i)
      rows.push_back(Row("Gold", RewardType::Gold, i == target ? 1.f : 0.f, {100 * i, 100 * i + 1}));
    auto* wheel = Open<NormalWheelPanel>("NormalWheelPanel");
    ASSERT_TRUE(wheel);
    const int gold = SaveManager::GetItem<int>(RewardType::Gold);
    // The first showing has the free spin and the later ones need an ad, so both ways of starting
    // are covered by the loop.
    if (wheel->NeedsAd()) {
      ASSERT_TRUE(Click(wheel->mSpinButton));
      CompleteAd();
    } else {
      ASSERT_TRUE(Click(wheel->mSpinButton));
    }
    ASSERT_TRUE(Application::RunUntil([&] { return wheel->IsPaid(); }, 8));
    EXPECT_EQ(wheel->WonSegment(), target);
    EXPECT_EQ(wheel->mEasyWheel->SegmentUnderPointer(), target);
    EXPECT_EQ(SegmentAtTheTop(*wheel), target);
    EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold + 100 * target);
    // The wheel hides 2 s after its stop. It must be gone before the next pass, so that opening it
    // again takes up the new rows.
    RunFor(2.5);
    ASSERT_FALSE(wheel->IsPanelShowing());
  }
}

TEST_F(WheelsTest, TheCashWheelPaysWalmartAndAmazonAsTheirIconsShowAndShowsTheWinASecondLater) {
  SaveManager::SetCashWheelFirstReward(false);
  auto& rows = ConfigManager::CashWheelConfig().wheelConfigDatas;
  // Walmart rows take all the weight, so the random draw can end nowhere else.
  for (auto& row : rows)
    for (auto& step : row.wheelConfigDataSteps) step.weight = row.rewardType == RewardType::Walmart ? 1.f : 0.f;
  // Its first bracket teases $1.00; the player's balance pays $5.00.
  const int walmart = static_cast<int>(std::find_if(rows.begin(), rows.end(), [](auto& r) {
                        return r.rewardType == RewardType::Walmart;
                      }) - rows.begin());
  ASSERT_LT(walmart, 8);
  // Replaces the steps that were just weighted, so both new brackets bring their own weight of 1.
  // A balance of 0 falls in the first and 1 or more in the second.
  rows[walmart].wheelConfigDataSteps = {{"b0", 1, {0, 1}, {100, 101}}, {"b1", 1, {1, INT_MAX}, {500, 501}}};
  // 20 puts the player in the second bracket: the teaser still shows the first bracket's 100 as
  // $1.00, but the win is 500.
  SaveManager::UpdateItem<int>(RewardType::Walmart, 20);
  auto* wheel = Open<CashWheelPanel>("CashWheelPanel");
  ASSERT_TRUE(wheel);
  EXPECT_EQ(SegmentText(*wheel, walmart + 1), "$1.00");
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  ASSERT_TRUE(Click(wheel->mSpinButton));
  RunFor(0.5);
  // Checked at 0.5 s and again at 1.1 s, on either side of the second after which the won amount
  // replaces the teaser.
  EXPECT_EQ(SegmentText(*wheel, walmart + 1), "$1.00");
  RunFor(0.6);
  EXPECT_EQ(SegmentText(*wheel, walmart + 1), "$5.00");
  ASSERT_TRUE(Application::RunUntil([&] { return wheel->IsPaid(); }, 8));
  EXPECT_EQ(SegmentAtTheTop(*wheel), walmart + 1);
  // 20 held before plus the 500 won.
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Walmart), 520);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash) << "what the icon shows, not cash";
}

TEST_F(WheelsTest, AWheelWithNothingToWinClosesUnlockedAndKeepsItsFreeSpin) {
  struct Case {
    const char* what;
    bool firstRewardDue;  // a due first reward lands on its row whatever the weights
    std::vector<WheelConfigData> rows;
  };
  // Each case leaves no row to land on for a different reason: an empty table, zero weights, a
  // balance outside the bracket, and kinds that are not stored. The last keeps the first reward
  // due, to show that it does not force such a row through.
  const std::vector<Case> cases{
      {"no rows", true, {}},
      {"no row weighs anything", false,
       {Row("Gold", RewardType::Gold, 0, {100, 200}), Row("Cash", RewardType::Cash, 0, {10, 20})}},
      {"no bracket holds the balance", false, {Row("Cash", RewardType::Cash, 5, {10, 20}, {1, 2})}},
      {"rows that store nothing", true,
       {Row("Balls", RewardType::BingoBall, 5, {1, 3}), Row("Null", RewardType::Null, 5, {1, 3})}},
  };
  std::vector<std::string> warnings;
  Platform::Log::AddSink([&](Platform::Log::Level level, const std::string& text) {
    if (level == Platform::Log::Level::Warn) warnings.push_back(text);
  });
  for (const char* name : {"NormalWheelPanel", "CashWheelPanel"}) {
    // A reference to the live table, so assigning the rows below changes what the panel reads when
    // it is shown.
    WheelConfig& table = std::string(name) == "CashWheelPanel" ? ConfigManager::CashWheelConfig() : ConfigManager::NormalWheelConfig();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.what);
      table.wheelConfigDatas = c.rows;
      SaveManager::SetNormalWheelFirstReward(c.firstRewardDue);
      SaveManager::SetCashWheelFirstReward(c.firstRewardDue);
      // Emptied for each case, so a warning from an earlier one cannot satisfy the check at the
      // end of the loop.
      warnings.clear();
      const int gold = SaveManager::GetItem<int>(RewardType::Gold);
      PanelManager::ShowPanel(name);
      // Open is not used here, because it returns null for a panel that has closed itself within
      // its step.
      auto* wheel = Shown<FullWheelPanel>(name);
      ASSERT_TRUE(wheel);
      EXPECT_FALSE(wheel->mSpinButton->interactable);
      RunFor(1);
      EXPECT_FALSE(wheel->IsPanelShowing()) << "closes by itself, so the round goes on";
      EXPECT_FALSE(wheel->IsLocked());
      EXPECT_FALSE(wheel->IsPaid());
      EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold);
      EXPECT_FALSE(warnings.empty());
    }
  }
  Platform::Log::ClearSinks();
  // Every case has shown both wheels by now; a showing that offers no spin must not take the free
  // one.
  EXPECT_TRUE(SaveManager::IsNormalWheelFreeSpinAvailable());
  EXPECT_TRUE(SaveManager::IsCashWheelFreeSpinAvailable());
}

TEST_F(WheelsTest, AFirstRewardWithoutItsRowStillLandsOnARealSegment) {
  auto& rows = ConfigManager::NormalWheelConfig().wheelConfigDatas;
  // The first reward is still due, but the row it would land on is gone from the table.
  std::erase_if(rows, [](const WheelConfigData& r) { return r.rewardType == RewardType::iPhone14; });
  ASSERT_FALSE(rows.empty());
  auto* wheel = Open<NormalWheelPanel>("NormalWheelPanel");
  ASSERT_TRUE(wheel);
  SpinToTheEnd(*wheel);
  // The flag is cleared although another prize was paid; otherwise the missing row would be looked
  // for on every later spin.
  EXPECT_FALSE(SaveManager::IsNormalWheelFirstReward());
  EXPECT_NE(wheel->WonKind(), RewardType::Null);
  EXPECT_GT(wheel->WonAmount(), 0);
  // Segment, kind and table must agree, so the fallback cannot pay something the wheel does not
  // show there.
  EXPECT_EQ(wheel->WonKind(), rows[static_cast<size_t>(wheel->WonSegment() - 1)].rewardType);
  EXPECT_EQ(SegmentAtTheTop(*wheel), wheel->WonSegment());
}

TEST_F(WheelsTest, NextAsksForItsInterstitialAfterTheThirdRoundButNeverWhileTheWheelTurns) {
  // Four games put the player past the third round, from which Next asks for an interstitial.
  SaveManager::UpdateBingoGameTimes(4);
  auto* wheel = Open<NormalWheelPanel>("NormalWheelPanel");
  ASSERT_TRUE(wheel);
  RunFor(2.5);
  ASSERT_TRUE(wheel->mNextButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Click(wheel->mSpinButton));
  EXPECT_FALSE(Click(wheel->mNextButton)) << "Next waits while the wheel turns";
  // Back is a second way out besides Next, and the locked wheel has to hold against it as well.
  PanelManager::HandleBack();
  EXPECT_TRUE(ads.empty()) << "a locked wheel asks for nothing";
  EXPECT_TRUE(wheel->IsPanelShowing());
  EXPECT_FALSE(GameHelper::IsIVPlay());
  // The paid wheel closes by itself, without Next and therefore without an interstitial.
  ASSERT_TRUE(Application::RunUntil([&] { return !wheel->IsPanelShowing(); }, 10));
  EXPECT_TRUE(wheel->IsPaid());

  ASSERT_EQ(Open<NormalWheelPanel>("NormalWheelPanel"), wheel);
  RunFor(2.5);
  ASSERT_TRUE(Click(wheel->mNextButton));
  ASSERT_EQ(ads, std::vector<std::string>{"[IV]普通轮盘Next播插屏"});
  EXPECT_TRUE(wheel->IsPanelShowing()) << "closes after the interstitial";
  // The button still takes the click, but the panel is already leaving, so neither a spin nor a
  // reward ad may start.
  ASSERT_TRUE(Click(wheel->mSpinButton));
  EXPECT_EQ(ads.size(), 1u) << "leaving: no spin any more";
  CompleteAd();
  RunFor(1);
  EXPECT_FALSE(wheel->IsPanelShowing());
  // This mark tells that the round's interstitial has been played; the cash wheel opened next
  // closes without asking for another.
  EXPECT_TRUE(GameHelper::IsIVPlay());
  EXPECT_FALSE(wheel->IsPaid());

  ASSERT_TRUE(Open<CashWheelPanel>("CashWheelPanel"));
  RunFor(2.5);
  auto* cash = Shown<CashWheelPanel>("CashWheelPanel");
  ASSERT_TRUE(Click(cash->mNextButton));
  EXPECT_EQ(ads.size(), 1u) << "one close interstitial a round";
  RunFor(1);
  EXPECT_FALSE(cash->IsPanelShowing());
}

// Rounds on the shipped game screen: which wheel follows the settlement, and the replay
// pop-up waits for it.
class WheelRoundTest : public RoundPlayTest {
 protected:
  void SetUp() override {
    RoundPlayTest::SetUp();
    // With the guide done and the first rewards behind the player, no tutorial step gets in the
    // way of the end of a round.
    PastTheFirstRewards();
    GameHelper::SetBingoBoardCount(1);
  }
  // Ends the running round at once and plays its end as a player would, up to the replay
  // pop-up, whose Play starts the next round. The wheel that opened, or "".
  std::string EndRound() {
    // EXPECT is used throughout because the function returns a string, and a failing ASSERT can
    // return only from a void function.
    EXPECT_TRUE(Application::RunUntil([] { return !GameHelper::IsPause() && !GameHelper::IsGameOver(); }, 30));
    // Sets the end directly instead of playing all the balls; what follows is the normal chain of
    // settlement, wheel and replay.
    GameHelper::SetGameOver(true);
    std::string wheel;
    bool wheelHidden = false;
    const bool replayed = Application::RunUntil(
        [&] {
          for (const char* name : {"NormalWheelPanel", "CashWheelPanel"})
            if (auto* shown = Showing<FullWheelPanel>(name)) {
              wheel = name;
              // A locked wheel is already spinning and is left alone until it hides. Otherwise the
              // spin is started and its ad completed at once.
              if (!shown->IsLocked() && !pendingAd && Click(shown->mSpinButton)) CompleteAd();
              return false;
            }
          // Reached while neither wheel shows, so with a name recorded it means the wheel opened
          // and has gone again.
          if (!wheel.empty()) wheelHidden = true;
          if (auto* settlement = Showing<GameSettlementPanel>("GameSettlementPanel")) Click(settlement->mNextButton);
          return PanelManager::IsPanelShowing("RePlayPanel");
        },
        120);
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(wheel.empty() || wheelHidden) << "the replay pop-up waits for the wheel";
    // Starts the next round, which the following EndRound call waits for; without this click that
    // call would find no running round.
    if (auto* replay = Showing<RePlayPanel>("RePlayPanel")) Click(replay->mPlayButton);
    return wheel;
  }
};

// The calls depend on their order, since each EndRound adds one round to the count that decides
// the wheel: none, normal, cash on the third, then normal again.
TEST_F(WheelRoundTest, TheCashWheelEveryThirdRoundOtherwiseTheNormalWheelOnceThePrizeFeatureIsThere) {
  ASSERT_TRUE(PanelManager::ShowPanel("GamePanel"));
  EXPECT_EQ(EndRound(), "") << "no prize feature, no cash wheel due";
  SaveManager::SetIsPrizeDownload(true);
  const int pieces = static_cast<int>(SaveManager::GetItem<float>(RewardType::iPhone14));
  EXPECT_EQ(EndRound(), "NormalWheelPanel");
  // The normal wheel's first reward was still due, so a gain in this balance shows that the spin
  // was paid inside a real round.
  EXPECT_GT(static_cast<int>(SaveManager::GetItem<float>(RewardType::iPhone14)), pieces) << "its first spin";
  SaveManager::UpdateItem<int>(RewardType::Cash, 5000);  // past the first reward's bracket
  EXPECT_EQ(EndRound(), "CashWheelPanel") << "the third round";
  EXPECT_FALSE(SaveManager::IsCashWheelFreeSpinAvailable());
  auto* cash = Shown<CashWheelPanel>("CashWheelPanel");
  const auto& rows = ConfigManager::CashWheelConfig().wheelConfigDatas;
  EXPECT_EQ(cash->WonSegment(), static_cast<int>(rows.size())) << "its first spin: the last segment";
  EXPECT_EQ(cash->WonKind(), rows.back().rewardType);
  // The 5000 added above moved the balance out of that bracket, yet the first reward still pays
  // from it. The check expects the lower end, so it relies on the row's first step holding one
  // amount.
  EXPECT_EQ(cash->WonAmount(), rows.back().wheelConfigDataSteps.front().rewardClamp.x);
  EXPECT_EQ(EndRound(), "NormalWheelPanel");
}
