/*
 * Checks the tables behind the wheels, scratch cards, slots, reward boxes, withdrawals and shop.
 * Most of these choose a row by weight, and the weight depends on what the player holds; the tests
 * pass that in as a Holdings function, so a balance is set without a real player. Random draws are
 * pinned by leaving one row with weight or by supplying the raw numbers. The text updates are
 * tested for which rows they reach and what a bad cell leaves untouched.
 */
#include <climits>

#include "tables/TableFixture.h"
#include "tables/TableError.h"

using namespace BINGO;

namespace {
// Weight 5 for a balance from 0 up to 100 and weight 1 from 100 up to 1000; both steps start with
// the reward range 1~2.
WheelConfigData Segment(RewardType kind) {
  return {"seg", kind, "", {{"low", 5, {0, 100}, {1, 2}}, {"high", 1, {100, 1000}, {1, 2}}}};
}
}  // namespace

TEST_F(TableTest, WheelWeightFollowsTheBalanceBracket) {
  const WheelConfigData row = Segment(RewardType::iPhone14);
  // The upper end of a bracket is excluded: 99.5 weighs 5, 100 already weighs 1, and 1000 lies
  // outside both and weighs 0.
  EXPECT_EQ(WheelConfig::WeightFor(row, 99.5f), 5);
  EXPECT_EQ(WheelConfig::WeightFor(row, 100.f), 1);
  EXPECT_EQ(WheelConfig::WeightFor(row, 1000.f), 0);

  WheelConfig wheel;
  wheel.wheelConfigDatas = {Segment(RewardType::Gold), Segment(RewardType::Cash)};
  // Each segment is weighed by the balance of its own kind. Gold at 1000 weighs 0 and Cash at 0
  // weighs 5, so Cash must come up in all 20 draws.
  const Holdings holdings = [](RewardType kind) { return kind == RewardType::Gold ? 1000.0 : 0.0; };
  EXPECT_EQ(wheel.CurrentWeights(holdings), (std::vector<float>{0, 5}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(wheel.GetWheelConfigDataByWeight(holdings).rewardType, RewardType::Cash);
}

TEST_F(TableTest, WheelTextUpdatesByPosition) {
  WheelConfig wheel;
  wheel.wheelConfigDatas = {Segment(RewardType::Gold), Segment(RewardType::Cash), Segment(RewardType::Amazon)};
  // The first text row goes to the first segment whatever its name, and the third segment has no
  // text row and stays as it was. An unknown kind keeps the old one, while its range is still
  // applied: 3 becomes 3~3.
  wheel.SetData({{"x", "Cash", "7~9"}, {"y", "unknown", "3"}, });
  EXPECT_EQ(wheel.wheelConfigDatas[0].name, "x");
  EXPECT_EQ(wheel.wheelConfigDatas[0].rewardType, RewardType::Cash);
  EXPECT_EQ(wheel.wheelConfigDatas[0].wheelConfigDataSteps[1].rewardClamp, (Vector2Int{7, 9}));
  EXPECT_EQ(wheel.wheelConfigDatas[1].rewardType, RewardType::Cash);
  EXPECT_EQ(wheel.wheelConfigDatas[1].wheelConfigDataSteps[0].rewardClamp, (Vector2Int{3, 3}));
  EXPECT_EQ(wheel.wheelConfigDatas[2].name, "seg");
  EXPECT_EQ(wheel.GetCashWheelFirstReward().rewardType, RewardType::Amazon);
  // Without an iPhone14 segment the normal wheel's lookup gives the empty record. The cash wheel's
  // lookup throws when the wheel has no rows.
  EXPECT_EQ(wheel.GetNormalWheelFirstReward().name, "");
  EXPECT_EQ(ConfigManager::NormalWheelConfig().GetNormalWheelFirstReward().rewardType, RewardType::iPhone14);
  EXPECT_THROW(WheelConfig().GetCashWheelFirstReward(), TableError);
}

TEST_F(TableTest, ScratchWeightByThresholds) {
  // The thresholds 0 and 500 go with the weights 10 and 3: 499 still weighs 10, and 500 weighs 3.
  ScratchRewardConfigData row{"Cash", RewardType::Cash, {1, 2}, {0, 500}, {10, 3}, 0, 0};
  ScratchConfig::UpdateWeight(row, 499);
  EXPECT_EQ(row.weight, 10);
  ScratchConfig::UpdateWeight(row, 500);
  EXPECT_EQ(row.weight, 3);
  ScratchConfig::UpdateWeight(row, 2000000000);
  EXPECT_EQ(row.weight, 3);
  // UpdateWeight closes the list with INT_MAX so that the last weight has an upper end. Three
  // calls added it only once.
  EXPECT_EQ(row.thrList, (std::vector<int>{0, 500, INT_MAX}));
  // A balance of 50 is below the first threshold, so no bracket applies and the weight stays at
  // 42.
  row.thrList = {100, INT_MAX};
  row.weight = 42;
  ScratchConfig::UpdateWeight(row, 50);
  EXPECT_EQ(row.weight, 42);
}

TEST_F(TableTest, ScratchCardCellsSplitEachRawDraw) {
  auto& scratch = ConfigManager::ScratchConfig();
  // Raw amounts in drawing order, one for each of the nine cells; a tenth draw would read past the
  // array.
  const float raws[] = {1000, 1200, 900, 1100, 1000, 300, 300, 300, 300};
  int next = 0;
  ScratchPrize prize;
  const auto cells = scratch.DealCells("Cash", "Amazon", 5, [&](FloatPair) { return raws[next++]; }, prize);
  std::vector<int> amounts;
  for (const auto& c : cells) amounts.push_back(c.rewardCount);
  // Each raw amount is divided by 5: 1000 gives 200 and 300 gives 60. The first five cells are
  // Cash, and their sum, 200 + 240 + 180 + 220 + 200 = 1040, is the prize.
  EXPECT_EQ(amounts, (std::vector<int>{200, 240, 180, 220, 200, 60, 60, 60, 60}));
  EXPECT_EQ(cells[6].rewardType, RewardType::Amazon);
  EXPECT_EQ(prize, (ScratchPrize{RewardType::Cash, 1040}));
  EXPECT_THROW(scratch.DealCells("Cash", "Missing", 5, [](FloatPair) { return 1.f; }, prize), TableError);
}

TEST_F(TableTest, FirstScratchCardsAreScriptedCash) {
  const Holdings newPlayer = [](RewardType) { return 0.0; };
  for (int card = 1; card <= 8; ++card) {
    ScratchPrize prize;
    const auto cells = ConfigManager::ScratchConfig().GetScratchRewards(prize, newPlayer, card);
    ASSERT_EQ(cells.size(), 9u);
    int first = 0;
    // Counts the cells of the prize's kind; a card needs at least five of its nine to match.
    for (const auto& c : cells) first += c.rewardType == prize.first;
    EXPECT_GE(first, 5);
    if (card < 6) {
      EXPECT_EQ(prize.first, RewardType::Cash);
      // The lower limit is in whole numbers: 300 * 5 / 6 - 6 = 244, and for card 2 it is 800 * 5 /
      // 6 - 6 = 660. From card 6 on only the match count is checked.
      const int low = card == 2 ? 800 : 300, high = card == 2 ? 1200 : 500;
      EXPECT_GE(prize.second, low * 5 / 6 - 6) << card;
      EXPECT_LE(prize.second, high) << card;
      for (const auto& c : cells) EXPECT_NE(c.rewardType, RewardType::Gold);
    }
  }
}

TEST_F(TableTest, SlotRowsFollowThePlayCount) {
  auto& slots = ConfigManager::BingoSlotsConfig();
  // The plays tested up to 10 have a fixed row, with play 2 as the exception. At play 11 the row
  // is drawn by weight, so Gold wins below because Cash weighs 0.
  for (int t : {0, 1, 3, 10}) EXPECT_EQ(slots.RewardForPlays(t).name, "Cash") << t;
  EXPECT_EQ(slots.RewardForPlays(2).name, "Cash2");
  BingoSlotsConfig weighted;
  weighted.bingoSlotsConfigDatas = {{"Cash", RewardType::Cash, {1, 2}, 0}, {"Gold", RewardType::Gold, {1, 2}, 1}};
  EXPECT_EQ(weighted.RewardForPlays(11).name, "Gold");
  EXPECT_EQ(BingoSlotsConfig().RewardForPlays(1).name, "");

  // The second cell is the name to match, after trimming, and the third is the new kind, so the
  // row named Gold now pays Cash. The other text row has 5 where a range belongs, and its weight
  // of 8 is not taken.
  weighted.SetData({{"1", " Gold ", "Cash", "5~9", "3"}, {"2", "Cash", "Gold", "5", "8"}});
  EXPECT_EQ(weighted.bingoSlotsConfigDatas[1].countClamp, (Vector2Int{5, 9}));
  EXPECT_EQ(weighted.bingoSlotsConfigDatas[1].rewardType, RewardType::Cash);
  EXPECT_EQ(weighted.bingoSlotsConfigDatas[1].weight, 3);
  EXPECT_EQ(weighted.bingoSlotsConfigDatas[0].weight, 0);
}

TEST_F(TableTest, RewardBoxOffersTheRowOfTheBalanceBracket) {
  RandomBoxRewardConfig box;
  box.rewardType = RewardType::Gold;
  // The second kind and range of a row are its condition: b is offered while the player holds 100
  // up to 500 Cash, whatever kind the box itself has.
  box.randomBoxCash1RewardConfigDatas = {{"a", RewardType::Cash, {1, 5}, RewardType::Cash, {0, 100}, 1},
                                         {"b", RewardType::Cash, {1, 5}, RewardType::Cash, {100, 500}, 1},
                                         {"c", RewardType::Cash, {1, 5}, RewardType::Cash, {500, 2000}, 1}};
  double cash = 250;
  // Captures cash by reference, so changing the variable changes the holdings for the next call.
  const Holdings holdings = [&cash](RewardType kind) { return kind == RewardType::Cash ? cash : 0.0; };
  EXPECT_EQ(box.GetAvailableRandomData(holdings).name, "b");
  cash = 5000;
  EXPECT_EQ(box.GetAvailableRandomData(holdings).name, "");
  // FindAvailable returns null where GetAvailableRandomData gives an empty record, so its result
  // must be checked before use.
  EXPECT_EQ(box.FindAvailable(holdings), nullptr);
}

TEST_F(TableTest, RewardBoxTextUpdatesFixedAndRangedRows) {
  auto& boxes = ConfigManager::RandomBoxConfig();
  // The parts between # go to the box's rows in order: 150 makes row 0 a fixed 150~150, and 70~90
  // goes to row 1. An unknown box, an unknown kind and the bad part x change nothing, so the first
  // row of mCash1 keeps 10~51.
  boxes.SetData({{"1", "mCash3", "Cash", "-", "150#70~90"}, {"2", "mNope", "Cash", "-", "1~2"},
                 {"3", "mCash1", "Nope", "-", "1~2"}, {"4", "mCash1", "Cash", "-", "x#1~2"}});
  const auto& rows = boxes.mCash3.randomBoxCash1RewardConfigDatas;
  EXPECT_EQ(rows[0].rewardClamp, (Vector2Int{150, 150}));
  EXPECT_EQ(rows[1].rewardClamp, (Vector2Int{70, 90}));
  EXPECT_EQ(boxes.mCash1.randomBoxCash1RewardConfigDatas[0].rewardClamp, (Vector2Int{10, 51}));
}

TEST_F(TableTest, WithdrawTextFillsInTheThirdAndFourthTask) {
  auto& withdraw = ConfigManager::CashWithDrawConfig();
  auto& cash100 = *withdraw.cashWithDrawConfigDatas[0];
  auto& cash200 = *withdraw.cashWithDrawConfigDatas[1];
  // These are references into the shared table, cut short so that SetData has to add the missing
  // tasks.
  cash100.cashTasks.resize(2);
  cash200.cashTasks.resize(3);
  const TableRows rows = {{"Cash100", "Cash", "12000", "40", "48", "20", "72", "30", "6"},
                          {"Cash200", "Cash", "22000", "5", "24", "6", "24", "24", "2"},
                          {"Cash500", "Cash", "55000", "5", "24", "6", "24", "24", "2"},
                          {"Walmart100", "Walmart", "1", "1", "1", "1", "1", "1", "1"}};
  withdraw.SetData(rows);
  ASSERT_EQ(cash100.cashTasks.size(), 4u);
  EXPECT_EQ(cash100.cashCount, 12000);
  // Tasks read their days as the text value divided by 24 without remainder: 48 gives 2, 72 gives
  // 3, and 30 gives 1. The fourth task's 7 days have no cell in the text.
  EXPECT_EQ(cash100.cashTasks[0].bingoSlot, 40);
  EXPECT_EQ(cash100.cashTasks[0].cashDay, 2);
  EXPECT_EQ(cash100.cashTasks[1].cashDay, 3);
  EXPECT_EQ(cash100.cashTasks[2].taskType, static_cast<int>(TaskType::SubTime));
  EXPECT_EQ(cash100.cashTasks[2].cashDay, 1);
  EXPECT_EQ(cash100.cashTasks[2].subTime, 6);
  EXPECT_EQ(cash100.cashTasks[3].taskType, static_cast<int>(TaskType::SevenCD));
  EXPECT_EQ(cash100.cashTasks[3].cashDay, 7);
  EXPECT_EQ(cash200.cashTasks.size(), 4u);
  EXPECT_EQ(withdraw.cashWithDrawConfigDatas[2]->cashTasks.size(), 4u);
  EXPECT_EQ(withdraw.cashWithDrawConfigDatas[7]->cashCount, 50000);

  // Rows are applied one after another and not undone: Cash500 already has its new count when 1.5
  // throws. The failing row itself changes nothing in Cash100's count.
  EXPECT_THROW(withdraw.SetData({{"Cash500", "Cash", "1", "1", "1", "1", "1", "1", "1"},
                                 {"Cash100", "Cash", "1.5", "1", "1", "1", "1", "1", "1"}}),
               TableError);
  EXPECT_EQ(withdraw.cashWithDrawConfigDatas[2]->cashCount, 1);
  EXPECT_EQ(cash100.cashCount, 12000);
}

TEST_F(TableTest, WithdrawLookups) {
  CashWithDrawConfig withdraw;
  // With no rows the first gold amount and the sub time fall back to fixed defaults.
  EXPECT_EQ(withdraw.GetFirstGold(), 25000000);
  EXPECT_EQ(withdraw.GetSubTime("unknown", 0), 1);
  const auto& real = ConfigManager::CashWithDrawConfig();
  EXPECT_EQ(real.GetFirstGold(), 500000);
  EXPECT_EQ(real.GetSubTime("Cash100", 2), 12);
  // The pair is the list, 0 for cash and 1 for gold, and the index in it, with -1 for a name not
  // found. The kind Walmart selects no list, so both are -1 even though the cash list has a
  // Walmart100.
  EXPECT_EQ(real.GetIdxByName(" Gold1M", RewardType::Gold), (std::pair<int, int>{1, 1}));
  EXPECT_EQ(real.GetIdxByName("Cash200", RewardType::Cash), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(real.GetIdxByName("Nope", RewardType::Cash), (std::pair<int, int>{0, -1}));
  EXPECT_EQ(real.GetIdxByName("Walmart100", RewardType::Walmart), (std::pair<int, int>{-1, -1}));
}

TEST_F(TableTest, ShopTextSetsThePrice) {
  auto& shop = ConfigManager::ShopConfig();
  // Names are matched with their case, so tickets120 misses and row 1 keeps 12000. An unknown kind
  // leaves Tickets300 at Gold.
  shop.SetData({{"Tickets50", "Cash", "99"}, {"tickets120", "Cash", "1"}, {"Tickets300", "x", "y"}});
  EXPECT_EQ(shop.shopConfigDatas[0]->needRewardType, RewardType::Cash);
  EXPECT_EQ(shop.shopConfigDatas[0]->needCount, 99);
  EXPECT_EQ(shop.shopConfigDatas[1]->needCount, 12000);
  EXPECT_EQ(shop.shopConfigDatas[2]->needRewardType, RewardType::Gold);
  EXPECT_EQ(shop.GetDataByName("Tickets300", "any"), 2);
}
