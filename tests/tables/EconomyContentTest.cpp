// The built-in rows as one economy: every balance draws something, levels are complete.
#include <climits>

#include "tables/TableFixture.h"

using namespace BINGO;

namespace {
// Pairs such as 1499 and 1500, 4999 and 5000, or 8999 and 9000 test both sides of a step. The last
// value is INT_MAX - 1.
const int kBalances[] = {0, 1, 99, 1499, 1500, 2000, 4999, 5000, 8999, 9000, 10000, 50000, 2000000, 2147483646};
}

TEST_F(TableTest, EveryWheelHasAWinningSegmentAtEveryBalance) {
  for (const WheelConfig* wheel : {&ConfigManager::NormalWheelConfig(), &ConfigManager::CashWheelConfig()}) {
    EXPECT_EQ(wheel->wheelConfigDatas.size(), 8u);
    for (int balance : kBalances) {
      float total = 0;
      // A wheel can be drawn from only if some segment has weight. The cast to float rounds
      // 2147483646 up to 2147483648, so the top bracket must hold there too.
      for (const auto& row : wheel->wheelConfigDatas) total += WheelConfig::WeightFor(row, static_cast<float>(balance));
      EXPECT_GT(total, 0) << balance;
    }
  }
}

TEST_F(TableTest, EveryBalanceOffersABoxAndAScratchCard) {
  for (int balance : kBalances) {
    // The same balance is reported for the four counted kinds and 0 for the others, so a row that
    // depends on another kind is tested as if the player had none of it.
    const Holdings holdings = [balance](RewardType kind) {
      const bool counted = kind == RewardType::Cash || kind == RewardType::Gold || kind == RewardType::Amazon ||
                           kind == RewardType::Walmart;
      return counted ? static_cast<double>(balance) : 0.0;
    };
    EXPECT_GT(ConfigManager::RandomBoxConfig().GetRandomReward(holdings).weight, 0) << balance;
    float weights = 0;
    // GetDetailList sets the weights for these holdings, so they are summed from its result and
    // not from the table. Single rows may weigh 0 as long as the sum does not.
    for (const auto& row : ConfigManager::ScratchConfig().GetDetailList(holdings)) weights += static_cast<float>(row->weight);
    EXPECT_GT(weights, 0) << balance;
  }
}

TEST_F(TableTest, WithdrawAndPrizeTablesAreComplete) {
  const auto levels = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  // Stops the test before the loop below could index past the end. More than eight levels are
  // allowed, but the first eight are fixed by position.
  ASSERT_GE(levels.size(), 8u);
  const char* names[] = {"Cash100", "Cash200", "Cash500", "Amazon100", "Amazon300", "Walmart100", "Walmart300", "Walmart500"};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(levels[i]->name, names[i]);
    EXPECT_EQ(levels[i]->cashTasks.size(), 4u);
  }
  EXPECT_FALSE(ConfigManager::CashWithDrawConfig().goldWithDrawConfigDatas.empty());

  const auto& prizes = ConfigManager::PrizeDataConfig();
  EXPECT_EQ(prizes.prizeItemDatas.size(), 13u);
  EXPECT_EQ(prizes.prizeItemDatas.back().itemType, RewardType::LuckyPuzzle);
  ASSERT_EQ(prizes.jackpotDatas.size(), 7u);
  // A jackpot may name only kinds that have a prize item; a kind without one would come back as
  // Null.
  for (const auto& row : prizes.jackpotDatas)
    for (RewardType kind : row.Jackpots) EXPECT_NE(prizes.GetPrizeItemData(kind).itemType, RewardType::Null);
  // Goes through the twelve kinds numbered 20 to 31 by value, so renumbering RewardType changes
  // what is checked.
  for (int k = 20; k <= 31; ++k)
    EXPECT_GE(ConfigManager::RewardConfig().GetRewardConfigData(static_cast<RewardType>(k)).rewardConfigCountSteps.size(), 3u);
  const auto& daily = ConfigManager::DailyPrizeConfig();
  // A list holding nothing but iPhone14 would count 0 and fail.
  EXPECT_GT(std::count_if(daily.RandomRewards.begin(), daily.RandomRewards.end(),
                          [](RewardType k) { return k != RewardType::iPhone14; }), 0);
  EXPECT_LE(ConfigManager::PrizeBubbleConfig().NeedCount,
            static_cast<int>(ConfigManager::PrizeBubbleConfig().RandomRewards.size()));

  const auto& slots = ConfigManager::BingoSlotsConfig();
  // 0 is accepted as a found row, so the test is not for a value above 0.
  EXPECT_GE(slots.GetDataByName("Cash"), 0);
  EXPECT_GE(slots.GetDataByName("Cash2"), 0);
  EXPECT_EQ(ConfigManager::ShopConfig().shopConfigDatas.size(), 6u);
  // GetNeedCard falls back to 17 a card, so a missing row passes here; a row with 0 or less fails.
  for (int cards : {1, 2, 4}) EXPECT_GT(ConfigManager::BingoGameConfig().GetNeedCard(cards), 0);
}
