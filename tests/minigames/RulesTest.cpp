// The mini-games' rules without a screen: the slot machine's split of a prize and the half
// wheel's segments, sweep, stop index and multipliers.
#include <gtest/gtest.h>

#include <numeric>

#include "minigames/HalfWheelRules.h"
#include "minigames/SlotRules.h"

using namespace BINGO;

TEST(SlotSplit, ThirdsMovedByTheDraws) {
  // A third of 1000 is 333: the first amount is 333 - 40 = 293, the second 333 + 99 = 432, and the
  // third takes the rest, 275, so rounding loses nothing.
  EXPECT_EQ(SlotRules::SplitPrize(1000, -40, 99), (std::array<int, 3>{293, 432, 275}));
  EXPECT_EQ(SlotRules::SplitPrize(600, -100, 99), (std::array<int, 3>{100, 299, 201}));
  EXPECT_EQ(SlotRules::SpreadFor(1000), 100);
  EXPECT_EQ(SlotRules::SpreadFor(600), 100);
}

TEST(SlotSplit, AnyPrizeAddsUpWithNoNegativeAmount) {
  Platform::RandomGenerator random(11);
  // Small prizes are the hard case: a third of 50 is 16, and the full spread of 100 would push an
  // amount below zero.
  for (int prize : {0, 1, 2, 3, 10, 50, 99, 150, 301, 599, 600, 601, 800, 5000}) {
    for (int draw = 0; draw < 300; ++draw) {
      const auto a = SlotRules::DrawSplit(prize, random);
      EXPECT_EQ(std::accumulate(a.begin(), a.end(), 0), prize) << prize;
      for (int x : a) EXPECT_GE(x, 0) << "prize " << prize;
    }
  }
}

// A third of 3000 is 1000, so the draws run from -100 to +99, both ends included. The fixed seed
// makes 2000 draws reach both on every run.
TEST(SlotSplit, LargePrizesKeepTheFullSpread) {
  Platform::RandomGenerator random(5);
  int lowest = 1 << 30, highest = -(1 << 30);
  for (int draw = 0; draw < 2000; ++draw) {
    const int a1 = SlotRules::DrawSplit(3000, random)[0];
    lowest = std::min(lowest, a1);
    highest = std::max(highest, a1);
  }
  EXPECT_EQ(lowest, 900);
  EXPECT_EQ(highest, 1099);
}

TEST(SlotSplit, AmountTexts) {
  EXPECT_EQ(SlotRules::AmountText(RewardType::Gold, 1234), "1234");
  EXPECT_EQ(SlotRules::AmountText(RewardType::Cash, 293), "$2.93");
  EXPECT_EQ(SlotRules::AmountText(RewardType::ScratchCard, 50), "$0.50");
}

TEST(HalfWheelRules, StopIndexBySweepAngle) {
  // Eight segments share 180 degrees, 22.5 each, and a border belongs to the next segment. -100 /
  // 22.5 is 4.4, hence the fifth. Angles outside the half circle are kept within 1 and 8.
  const std::pair<float, int> cases[] = {{0.f, 1},    {2.f, 1},    {-22.4f, 1}, {-22.5f, 2}, {-100.f, 5},
                                         {-157.5f, 8}, {-178.f, 8}, {-180.f, 8}, {-200.f, 8}};
  for (auto [rotation, index] : cases) EXPECT_EQ(HalfWheelRules::StopIndex(rotation, 8), index) << rotation;
  EXPECT_EQ(HalfWheelRules::StopIndex(-100, 4), 3);
}

TEST(HalfWheelRules, MultipliersOfTheStoppedSegment) {
  EXPECT_EQ(HalfWheelRules::MultiplierAt(RewardType::BingoBall, 5), 2);
  EXPECT_FLOAT_EQ(HalfWheelRules::MultiplierAt(RewardType::Cash, 5), 2.f);
  EXPECT_FLOAT_EQ(HalfWheelRules::MultiplierAt(RewardType::Gold, 1), 1.5f);
  EXPECT_EQ(HalfWheelRules::MultiplierAt(RewardType::BingoBall, 6), 5);
  const char* balls[] = {"x5", "x4", "x4", "x2", "x2", "x5", "x3", "x3"};
  const char* slots[] = {"x1.5", "x1.8", "x2", "x1.5", "x2", "x1.8", "x1.3", "x1.3"};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(HalfWheelRules::MultiplierText(RewardType::BingoBall, i), balls[i - 1]);
    EXPECT_EQ(HalfWheelRules::MultiplierText(RewardType::Cash, i), slots[i - 1]);
  }
}

TEST(HalfWheelRules, SegmentsFanOutAndTheSweepTurnsAtItsEnds) {
  // Counts from 0, unlike the stop index: the first centre is 90 - 11.25 = 78.75.
  EXPECT_FLOAT_EQ(HalfWheelRules::SegmentAngle(0, 8), 78.75f);
  EXPECT_FLOAT_EQ(HalfWheelRules::SegmentAngle(7, 8), -78.75f);
  HalfWheelRules::Sweep sweep;
  EXPECT_FLOAT_EQ(sweep.PointerAngle(), 90);
  float lowest = 0, highest = -1000;
  bool turnedUp = false;
  for (int i = 0; i < 2000; ++i) {
    sweep.Step(1.f / 120, 180);
    lowest = std::min(lowest, sweep.rotation);
    highest = std::max(highest, sweep.rotation);
    turnedUp = turnedUp || sweep.direction > 0;
  }
  EXPECT_TRUE(turnedUp);
  // The sweep may step a little past -178 and 2 before it turns, so the bounds leave room for that
  // overshoot.
  EXPECT_GT(lowest, -180.f);
  EXPECT_LE(lowest, -178.f);
  EXPECT_GE(highest, 2.f);
  EXPECT_LT(highest, 4.f);
}
