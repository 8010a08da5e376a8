// The fixed balls, card numbers and corner rewards of the tutorial round.
#pragma once

#include <array>
#include <utility>

#include "tables/BingoEnums.h"

namespace BINGO::GuideTables {

// Call order; 16 and 29 are called twice.
inline constexpr std::array<int, 27> guideBallNums = {8,  55, 69, 29, 9,  67, 52, 16, 5,  14, 4,  73, 56, 63,
                                                      41, 16, 47, 33, 29, 21, 37, 18, 2,  6,  15, 22, 59};
// Tile order, rows of five.
inline constexpr std::array<int, 25> guideBoardTileNums = {8, 22, 41, 56, 67, 4,  29, 33, 52, 73, 14, 18, 35,
                                                           47, 63, 5, 16, 34, 55, 75, 9,  21, 37, 54, 69};
inline constexpr std::array<std::pair<int, BingoExtraRewardType>, 4> guideBoardTileRewards = {{
    {0, BingoExtraRewardType::RandomReward_Cash},
    {4, BingoExtraRewardType::RandomReward_Cash},
    {20, BingoExtraRewardType::RandomReward_Gold},
    {24, BingoExtraRewardType::RandomReward_Gold},
}};

}  // namespace BINGO::GuideTables
