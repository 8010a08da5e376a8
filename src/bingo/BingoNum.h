// The number space of the balls and cards: 1 to 75 in five letter columns of fifteen.
#pragma once

#include "tables/BingoEnums.h"

namespace BINGO {

inline constexpr int kBallCount = 75;
inline constexpr int kColumnSize = 15;
inline constexpr int kBoardSide = 5;
inline constexpr int kBoardTiles = kBoardSide * kBoardSide;
inline constexpr int kCentreTile = 12;

// B 1-15, I 16-30, N 31-45, G 46-60, O 61-75; 0 and below read as B, above 75 as O.
constexpr BingoNumType GetBingoNumType(int num) {
  if (num < 16) return BingoNumType::B;
  if (num <= 30) return BingoNumType::I;
  if (num <= 45) return BingoNumType::N;
  if (num <= 60) return BingoNumType::G;
  return BingoNumType::O;
}

constexpr char BingoLetter(BingoNumType type) { return "BINGO"[static_cast<int>(type)]; }

}  // namespace BINGO
