// The shape that goes with each column's colour where colour-blind-safe cues are on: the
// same shapes on the balls and over the cards' letters.
#pragma once

#include <string>

#include "bingo/BingoNum.h"

namespace BINGO {

inline std::string ColumnShape(BingoNumType type) {
  switch (type) {
    case BingoNumType::B: return "\u25CF";  // circle
    case BingoNumType::I: return "\u25B2";  // triangle
    case BingoNumType::N: return "\u25A0";  // square
    case BingoNumType::G: return "\u25C6";  // diamond
    default: return "\u2605";               // star
  }
}

}  // namespace BINGO
