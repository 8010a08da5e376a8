// What a round's seed deals, worked out again from the seed alone: the call order of the
// balls (the extra balls after the draw), every card's numbers and its start rewards. The
// game deals the same through the same rules from the same stream (RoundRandom::Deal).
#pragma once

#include <array>
#include <vector>

#include "bingo/BingoNum.h"
#include "bingo/RoundSeed.h"

namespace BINGO {

struct DealtRound {
  std::vector<int> callOrder;  // the draw in call order, then the extra balls
  int drawSize = 0;            // balls before the extra ones
  std::vector<std::array<int, kBoardTiles>> cards;
  std::vector<std::array<BingoExtraRewardType, kBoardTiles>> rewards;
};

// The tutorial round deals its fixed balls, card and corner rewards whatever the seed.
DealtRound DealRound(const RoundSeed& seed, bool tutorial, int maxBallCount, int cards, int extraBalls);

}  // namespace BINGO
