// The burst and bag rules of the extra bonus meter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "bingo/pickups/ExtraBonusBag.h"

using namespace BINGO;
using K = BingoExtraRewardType;

namespace {

BingoExtraBonusConfigData Row(int cards, K kind, int count, int decrement) {
  return {"row", cards, kind, count, decrement};
}

std::vector<BingoExtraBonusConfigData> Rows(int reward, int box, int check, int decrement = 1) {
  return {Row(1, K::RandomReward, reward, decrement), Row(1, K::Box, box, decrement), Row(1, K::CheckTile, check, decrement),
          Row(2, K::RandomReward, 99, 1)};
}

// One whole burst as the meter runs it; returns the count sent.
int Burst(ExtraBonusBag& bag, K& kind, bool boxOnCard, Platform::RandomGenerator& rng) {
  auto choice = bag.Choose(boxOnCard, rng);
  kind = choice.kind;
  const int count = bag.Take(kind);
  if (bag.RowOf(kind)) bag.Lower(kind);
  return count;
}

}  // namespace

TEST(ExtraBonusBag, FirstBurstRewardsSecondBoxesThenTheBagWithoutReplacement) {
  Platform::RandomGenerator rng(5);
  ExtraBonusBag bag;
  bag.StartRound(Rows(30, 30, 30), 1);
  ASSERT_EQ(bag.bingoExtraBonusConfigDatas.size(), 3u) << "only this card count's rows";
  K kind;
  Burst(bag, kind, false, rng);
  EXPECT_EQ(kind, K::RandomReward);
  Burst(bag, kind, false, rng);
  EXPECT_EQ(kind, K::Box);
  // From now on every three bursts draw each kind once.
  for (int round = 0; round < 4; ++round) {
    std::map<K, int> drawn;
    if (round == 0) drawn[K::RandomReward] = drawn[K::Box] = 1;  // the bag already lost these two
    const int bursts = round == 0 ? 1 : 3;
    for (int i = 0; i < bursts; ++i) {
      Burst(bag, kind, false, rng);
      ++drawn[kind];
    }
    for (K k : {K::RandomReward, K::Box, K::CheckTile}) EXPECT_EQ(drawn[k], 1) << "round " << round;
  }
  // Showing the meter again brings the first two bursts back; a new round keeps the bag.
  bag.Take(K::CheckTile);
  const auto bagBefore = bag.CurrentRewardTypePool;
  bag.StartRound(Rows(30, 30, 30), 1);
  EXPECT_EQ(bag.CurrentRewardTypePool, bagBefore);
  bag.OnShown();
  Burst(bag, kind, false, rng);
  EXPECT_EQ(kind, K::RandomReward);
}

TEST(ExtraBonusBag, ABoxStillOnACardTurnsABoxBurstIntoAnotherKindOrWaits) {
  Platform::RandomGenerator rng(9);
  ExtraBonusBag bag;
  bag.StartRound(Rows(30, 30, 30), 1);
  bag.needGiveRandom = false;
  auto choice = bag.Choose(true, rng);  // the second burst, with a box on a card
  EXPECT_NE(choice.kind, K::Box);
  EXPECT_FALSE(choice.waitForBoxes);
  EXPECT_EQ(bag.CurrentRewardTypePool.size(), 3u) << "the bag was refilled";

  // Box the only kind left: keep it and wait for the cards to clear.
  bag.AllRewardTypes = {K::Box};
  bag.CurrentRewardTypePool = {K::Box};
  choice = bag.Choose(true, rng);
  EXPECT_EQ(choice.kind, K::Box);
  EXPECT_TRUE(choice.waitForBoxes);
}

TEST(ExtraBonusBag, RowsLoseTheirDecrementAndRetireOnlyAtExactlyZero) {
  Platform::RandomGenerator rng(1);
  ExtraBonusBag bag;
  bag.StartRound({Row(1, K::RandomReward, 4, 3), Row(1, K::Box, 2, 1)}, 1);
  // count 4, decrement 3: 4, then 1, then -2 and below, never retired.
  EXPECT_EQ(bag.Take(K::RandomReward), 4);
  bag.Lower(K::RandomReward);
  EXPECT_EQ(bag.Take(K::RandomReward), 1);
  bag.Lower(K::RandomReward);
  EXPECT_EQ(bag.RowOf(K::RandomReward)->count, -2);
  EXPECT_TRUE(bag.InPlay(K::RandomReward));
  EXPECT_TRUE(PlanFlyItems<int>(K::RandomReward, -2, {1, 2, 3}, rng).empty());
  // count 2, decrement 1: 2, 1, then 0 retires Box from the kinds and the bag.
  bag.CurrentRewardTypePool = {K::Box, K::CheckTile};
  bag.Lower(K::Box);
  EXPECT_TRUE(bag.InPlay(K::Box));
  bag.Lower(K::Box);
  EXPECT_FALSE(bag.InPlay(K::Box));
  EXPECT_EQ(bag.RowOf(K::Box), nullptr);
  EXPECT_EQ(bag.CurrentRewardTypePool, std::vector<K>{K::CheckTile});
  // A kind without a row sends nothing.
  EXPECT_EQ(bag.Take(K::CheckTile), 0);
}

TEST(ExtraBonusBag, WithEveryKindRetiredABurstSendsNothing) {
  Platform::RandomGenerator rng(3);
  ExtraBonusBag bag;
  bag.StartRound({}, 1);
  bag.AllRewardTypes.clear();
  bag.CurrentRewardTypePool.clear();
  bag.needGiveRandom = bag.needGiveBox = false;
  EXPECT_EQ(bag.Choose(false, rng).kind, K::Null);
  EXPECT_EQ(bag.Choose(true, rng).kind, K::Null);
}

TEST(PlanFlyItems, ItemsByKindCountAndFreeTiles) {
  struct Case {
    K kind;
    int count;
    int targets;
    int gold, cash, scratch, own;
  };
  const Case cases[] = {
      {K::RandomReward, 7, 20, 2, 2, 2, 0},  // two triplets
      {K::RandomReward, 2, 20, 0, 0, 0, 0},  // below three: none
      {K::RandomReward, 6, 4, 2, 1, 1, 0},   // fewer tiles than items
      {K::CheckTile, 4, 20, 0, 0, 0, 4},
      {K::Box, 3, 2, 0, 0, 0, 2},
      {K::Box, 3, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " x" << c.count << " on " << c.targets);
    Platform::RandomGenerator rng(11);
    std::vector<int> tiles(c.targets);
    std::iota(tiles.begin(), tiles.end(), 0);
    const auto plan = PlanFlyItems(c.kind, c.count, tiles, rng);
    std::map<K, int> kinds;
    std::vector<int> used;
    for (auto& [k, t] : plan) {
      ++kinds[k];
      used.push_back(t);
    }
    EXPECT_EQ(kinds[K::RandomReward_Gold], c.gold);
    EXPECT_EQ(kinds[K::RandomReward_Cash], c.cash);
    EXPECT_EQ(kinds[K::RandomReward_ScratchCard], c.scratch);
    EXPECT_EQ(kinds[c.kind], c.own);
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::unique(used.begin(), used.end()), used.end()) << "each item has its own tile";
  }
}
