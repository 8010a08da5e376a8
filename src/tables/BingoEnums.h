// The letter columns of the balls and the reward kinds of the bingo tiles.
#pragma once

namespace BINGO {

enum class BingoNumType : int { B = 0, I = 1, N = 2, G = 3, O = 4 };

enum class BingoExtraRewardType : int {
  Null = 0,
  Box = 1,
  CheckTile = 2,
  RandomReward = 3,
  RandomReward_Gold = 4,
  RandomReward_Cash = 5,
  RandomReward_ScratchCard = 6,
};

}  // namespace BINGO
