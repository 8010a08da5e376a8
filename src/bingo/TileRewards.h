// What tiles and score stars pay: the tile reward table draw, the box draw with the forced
// cash box of the first 20 rounds, and the grant itself.
#pragma once

#include "bingo/BingoNum.h"
#include "platform/engine/Math.h"
#include "basics/RewardType.h"

namespace BINGO {

struct TileRewards {
  struct Box {
    RewardType type = RewardType::Null;
    int amount = 0;
  };

  // RandomReward_Gold -> Gold, _Cash -> Cash, _ScratchCard -> ScratchCard, else Null.
  static RewardType RewardOf(BingoExtraRewardType kind);
  // Draws a row of the tile reward table for `type` and an amount in its range, and grants
  // it from `start` with 5 icons. Returns the amount.
  static int Pay(RewardType type, Platform::Vector2 start);
  // A tile box: the box table's draw, or the forced cash box once per round in the first 20.
  static Box DrawBox();
  // A score box: always the box table's draw.
  static Box DrawScoreBox();
  // Through the reward display (the item store changes at once).
  static void Grant(RewardType type, int amount, Platform::Vector2 start, int icons);
};

}  // namespace BINGO
