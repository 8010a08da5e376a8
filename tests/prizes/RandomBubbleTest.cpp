// The home screen's random bubble draw: the rounding of drawn amounts, the first-get rule,
// rows that can pay nothing, and the draw kept for a player who declines.
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/system/Random.h"
#include "prizes/RandomBubbleHelper.h"
#include "tables/ConfigManager.h"
#include "tables/MainRandomBubbleConfig.h"
#include "tables/TableFixture.h"

using namespace BINGO;

class RandomBubbleTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    MakeStore();
  }
  static std::vector<RandomBubbleData>& Rows() { return ConfigManager::MainRandomBubbleConfig().RandomBubbleConfigDatas; }
};

TEST_F(RandomBubbleTest, CoinsRoundToHalfHundredsAndCentsToQuarterDollars) {
  struct Case {
    RewardType kind;
    int drawn, paid;
  };
  const Case cases[] = {{RewardType::Gold, 1250, 1200},    {RewardType::Gold, 1251, 1250}, {RewardType::Gold, 1299, 1250},
                        {RewardType::Walmart, 1026, 1025}, {RewardType::Walmart, 1000, 1000},
                        {RewardType::Walmart, 1099, 1075}, {RewardType::Amazon, 1051, 1050}};
  for (const auto& c : cases) EXPECT_EQ(RandomBubbleHelper::RoundDrawn(c.kind, c.drawn), c.paid) << c.drawn;
}

TEST_F(RandomBubbleTest, TheFirstDrawIsAnIPhonePieceWhileItsWeightAllowsAndOnlyOnce) {
  RandomBubbleHelper::SetFristGetRandomBubble();
  const auto first = RandomBubbleHelper::GetRwardTypeFromWeight();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rewardType, RewardType::iPhone14);
  EXPECT_EQ(first->AwardCount, 10);  // one piece, in tenths
  EXPECT_FALSE(RandomBubbleHelper::IsFristGet);

  // Past the row's cap the iPhone weighs nothing: the first draw is an ordinary one.
  SaveManager::UpdateItem<float>(RewardType::iPhone14, 95);
  EXPECT_EQ(RandomBubbleHelper::GetWeightFromSteps(RewardType::iPhone14), 0);
  RandomBubbleHelper::SetFristGetRandomBubble();
  for (int seed = 1; seed <= 20; ++seed) {
    Platform::Random::InitState(seed);
    const auto drawn = RandomBubbleHelper::GetRwardTypeFromWeight();
    ASSERT_TRUE(drawn);
    EXPECT_NE(drawn->rewardType, RewardType::iPhone14) << "seed " << seed;
  }
}

TEST_F(RandomBubbleTest, RowsThatPayNothingAreNeverOfferedAndAllZeroWeightsDrawNothing) {
  Rows()[1].rewardType = RewardType::Cash;  // a kind the bubble has no amount for
  Rows()[0].rewardCount = {0, 1};            // coins that always round to 0
  EXPECT_EQ(RandomBubbleHelper::GetRandomBubbleWeight()[1], 0);
  for (int seed = 1; seed <= 30; ++seed) {
    Platform::Random::InitState(seed);
    const auto drawn = RandomBubbleHelper::GetRwardTypeFromWeight();
    ASSERT_TRUE(drawn);
    EXPECT_GT(drawn->AwardCount, 0) << "seed " << seed;
    EXPECT_NE(drawn->rewardType, RewardType::Cash);
    EXPECT_NE(drawn->rewardType, RewardType::Gold);
  }
  for (auto& row : Rows())
    for (auto& step : row.WeightSteps) step.weight = 0;
  EXPECT_FALSE(RandomBubbleHelper::GetRwardTypeFromWeight()) << "not the first row by default";
}

TEST_F(RandomBubbleTest, ADeclinedDrawIsShownAgainUntilItIsClaimed) {
  const auto* first = RandomBubbleHelper::PendingOrDraw();
  ASSERT_TRUE(first);
  const auto kept = *first;
  for (int tap = 0; tap < 5; ++tap) EXPECT_EQ(*RandomBubbleHelper::PendingOrDraw(), kept);
  RandomBubbleHelper::ClearPending();
  EXPECT_FALSE(RandomBubbleHelper::Pending());
  EXPECT_TRUE(RandomBubbleHelper::PendingOrDraw());
}
