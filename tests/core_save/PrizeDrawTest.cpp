/*
 * Checks how prizes are drawn, capped and collected against real config tables and a fresh save
 * store. Tests put item amounts and prize lists into SaveManager, or change the config in place,
 * call PrizeDataHelper, and read the result back from the save data. Award counts are stored in
 * tenths of a piece, while held items are counted in whole pieces, so many expectations contain a
 * factor of 10.
 */
#include "rewards/PrizeDataHelper.h"
#include "tables/TableFixture.h"

using namespace BINGO;
using Jackpot = ItemData_Prize::Jackpot;

class PrizeDrawTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    MakeStore();
    // The three lists count towards the amount a player is expected to reach, so leftover entries
    // would change the projection and the choice of the scarcest prize.
    SaveManager::SetRealJackpotData({});
    SaveManager::SetRealBubbleData({});
    SaveManager::SetDaliyPrizeData({});
  }
};

TEST_F(PrizeDrawTest, FromWeightCountsTheFirstNonZeroWeightFromZero) {
  const std::vector<int> weights{0, 3, 5};
  // A roll wins when it is not above the running total, so both 0 and 3 fall to index 1 and 4 is
  // the first roll for index 2. Index 0 has no weight and is skipped even at roll 0.
  EXPECT_EQ(PrizeDataHelper::FromWeight(weights, 0), 1);
  EXPECT_EQ(PrizeDataHelper::FromWeight(weights, 3), 1);
  EXPECT_EQ(PrizeDataHelper::FromWeight(weights, 4), 2);
  // With nothing to draw the answer is still 0, which is no valid position in an empty list, so
  // the caller has to check for that.
  EXPECT_EQ(PrizeDataHelper::FromWeight({0, 0, 0}), 0);
  EXPECT_EQ(PrizeDataHelper::FromWeight({}), 0);
  for (int i = 0; i < 30; ++i) EXPECT_NE(PrizeDataHelper::FromWeight(weights), 0);
}

TEST_F(PrizeDrawTest, TheProjectionCountsPromisesAndBubblesTwice) {
  SaveManager::UpdateItem<float>(RewardType::Sony_TV, 1.f);
  SaveManager::SetRealJackpotData({{false, RewardType::Sony_TV, 20}, {true, RewardType::Sony_TV, 50},
                                   {false, RewardType::Sony_TV, 5}});
  SaveManager::SetDaliyPrizeData({{false, RewardType::Sony_TV, 10}});
  SaveManager::SetRealBubbleData({{false, RewardType::Sony_TV, 15}});
  // One piece is held. The jackpot list gives 0.5 from its last open entry of 5; the open 20
  // before it and the 50 marked true add nothing. The daily 10 gives 1, and the bubble's 15 counts
  // twice as 3, for a total of 5.5.
  EXPECT_FLOAT_EQ(PrizeDataHelper::GetAddAwardNumber(RewardType::Sony_TV), 1 + 0.5f + 1 + 3);
}

TEST_F(PrizeDrawTest, FindMiniTakesTheLaterCandidateOnATie) {
  SaveManager::UpdateItem<float>(RewardType::GUCCIBag, 2.f);
  SaveManager::UpdateItem<float>(RewardType::PhilipsCoffee, 1.f);
  SaveManager::UpdateItem<float>(RewardType::AppleWatchSE, 1.f);
  // The amounts are 2, 1 and 1, so the last two tie and the later one wins. In the next check the
  // smaller amount comes first and still wins, so position matters only on a tie.
  EXPECT_EQ(PrizeDataHelper::FindMini({RewardType::GUCCIBag, RewardType::PhilipsCoffee, RewardType::AppleWatchSE}),
            RewardType::AppleWatchSE);
  EXPECT_EQ(PrizeDataHelper::FindMini({RewardType::PhilipsCoffee, RewardType::GUCCIBag}), RewardType::PhilipsCoffee);
  EXPECT_THROW(PrizeDataHelper::FindMini({}), std::invalid_argument);
}

TEST_F(PrizeDrawTest, ACappedKindTurnsIntoItsPlaceholder) {
  auto& prizes = ConfigManager::PrizeDataConfig();
  for (auto& row : prizes.prizeItemDatas) {
    if (row.itemType == RewardType::iPhone14) row.max = 20;
  }
  auto& daily = ConfigManager::DailyPrizeConfig();
  // Both candidates are the capped kind, so the random draw can't avoid it.
  daily.RandomRewards = {RewardType::iPhone14, RewardType::iPhone14};
  prizes.jackpotDatas[0].Jackpots = {RewardType::iPhone14};

  SaveManager::UpdateItem<float>(RewardType::iPhone14, 19.5f);
  EXPECT_EQ(PrizeDataHelper::CheckMax(RewardType::iPhone14), RewardType::iPhone14);
  // UpdateItem adds to the amount: 19.5 + 0.5 reaches 20, and being at the cap already counts as
  // full.
  SaveManager::UpdateItem<float>(RewardType::iPhone14, 0.5f);
  EXPECT_EQ(PrizeDataHelper::CheckMax(RewardType::iPhone14), RewardType::LuckyPuzzle);
  EXPECT_EQ(PrizeDataHelper::CheckMax(RewardType::Cash), RewardType::Cash);
  EXPECT_EQ(PrizeDataHelper::CheckMax(RewardType::Null), RewardType::LuckyPuzzle);

  PrizeDataHelper::SetRealJackpot();
  ASSERT_EQ(SaveManager::RealJackpotData().size(), 1u);
  // The placeholder takes the row of the capped kind with an award of 0.
  EXPECT_EQ(SaveManager::RealJackpotData()[0], (Jackpot{false, RewardType::LuckyPuzzle, 0}));
  const Jackpot dailyPrize = PrizeDataHelper::RandomOneRrizeReward(PrizeGetPos::DailyPrize_2);
  EXPECT_EQ(dailyPrize.rewardType, RewardType::Cash);
  // The daily prize falls back to cash, also counted in tenths, hence the factor.
  EXPECT_EQ(dailyPrize.AwardCount, daily.CashReward * 10);
  EXPECT_EQ(PrizeDataHelper::GetLuckyPrizeReward(false).rewardType, RewardType::BingoCard_120);
}

TEST_F(PrizeDrawTest, TheDayOnePrizeIsAlwaysTenPieces) {
  // The kind is drawn at random, so the draw is repeated to show that the amount doesn't depend on
  // it: 100 tenths are 10 pieces.
  for (int i = 0; i < 10; ++i) {
    PrizeDataHelper::SetDailyPrizeReward(1);
    const auto list = PrizeDataHelper::GetDaliyPrizeData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].AwardCount, 100);
    EXPECT_TRUE(IsRealPrize(list[0].rewardType));
  }
  PrizeDataHelper::SetDailyPrizeReward(2);
  const Jackpot next = SaveManager::DaliyPrizeData()[0];
  const auto& thresholds = ConfigManager::DailyPrizeConfig().threshold;
  // Dividing by 10 turns the stored tenths back into pieces, which must equal one of the
  // configured thresholds.
  EXPECT_NE(std::find(thresholds.begin(), thresholds.end(), next.AwardCount / 10.f), thresholds.end());
}

TEST_F(PrizeDrawTest, JackpotRowsFollowTheRefreshCountUpToSix) {
  // A count of 9 lies beyond the last row used, so row 6 is expected below.
  SaveManager::SetRefreshPrizeCount(9);
  PrizeDataHelper::SetRealJackpot();
  auto kinds = [] {
    std::vector<RewardType> out;
    for (const auto& e : SaveManager::RealJackpotData()) out.push_back(e.rewardType);
    // Sorted on both sides, so the comparison covers which kinds are present and how often, not
    // their order.
    std::sort(out.begin(), out.end());
    return out;
  };
  auto expected = ConfigManager::PrizeDataConfig().jackpotDatas[6].Jackpots;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kinds(), expected);
  for (const auto& e : SaveManager::RealJackpotData()) {
    if (e.rewardType == RewardType::LuckyPuzzle) EXPECT_EQ(e.AwardCount, 0);
    else EXPECT_GT(e.AwardCount, 0);
  }
  EXPECT_FALSE(PrizeDataHelper::CheckJackpotAllHas());
  for (int i = 0; i < 8; ++i) PrizeDataHelper::SetJackpotHas(i);
  EXPECT_TRUE(PrizeDataHelper::CheckJackpotAllHas());
  // A prize already won weighs 0, so with all eight marked there is nothing left to draw.
  EXPECT_EQ(PrizeDataHelper::GetJackPotWeight(), std::vector<int>(8, 0));
  EXPECT_TRUE(PrizeDataHelper::GetResJackpot().empty());
}

TEST_F(PrizeDrawTest, BubblesStartWithTheFixedKindAndCollectOneByOne) {
  PrizeDataHelper::SetCurBubble();
  const auto bubbles = PrizeDataHelper::GetCurBubble();
  ASSERT_EQ(bubbles.size(), 4u);
  EXPECT_EQ(bubbles[0].rewardType, RewardType::iPhone14);
  EXPECT_GT(PrizeDataHelper::GetBubbleCount(RewardType::iPhone14), 0);
  PrizeDataHelper::ClearBubble(RewardType::iPhone14);
  // One entry goes, 4 - 1 = 3, and the others stay.
  EXPECT_EQ(PrizeDataHelper::GetCurBubble().size(), 3u);
  EXPECT_EQ(PrizeDataHelper::GetBubbleCount(RewardType::iPhone14), 0);
}

TEST_F(PrizeDrawTest, ShuffleKeepsTheItems) {
  // All values differ, so a lost or doubled item would show after sorting. The new order itself
  // isn't checked, as a shuffle may return the original one.
  std::vector<int> items{1, 2, 3, 4, 5, 6};
  PrizeDataHelper::Shuffle(items);
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
