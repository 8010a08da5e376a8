// How a won reward is shown: which kinds get a pop-up counter board, how that board rolls,
// where its icons fly, and how many icons a prize-puzzle claim flies.
#pragma once

#include <string>

#include "basics/RewardType.h"

namespace BINGO {

// Gold, Cash, ScratchCard, Amazon, Walmart and BingoBall have a permanent counter on screen
// and get no board.
bool HasPermanentCounter(RewardType type);

// Units a frame and the number format of a board's rolling number.
struct BoardRollStyle {
  float speed = 0;
  std::string format;
};
// `total` is the stored amount the board ends on: pieces show a decimal unless both are whole.
BoardRollStyle BoardRollStyleFor(RewardType type, double offset, double total = 0);

// The amount a board rolls up by, in display units: whole coins and cards, dollars of cents,
// pieces as they are.
double BoardRollOffset(RewardType type, double offset);

// Where the icons of a kind fly.
enum class FlyTarget { Gold, Cash, ScratchCard, Ball, Board };
FlyTarget FlyTargetOf(RewardType type);
// Kinds whose icons move straight to a counter (the others follow a board as it shifts).
bool HasFixedFlyTarget(RewardType type);

// The text a count takes as a number: integers as they are, floats in their shortest form,
// parsed back and floored (negative counts floor down).
int FlooredCount(double count);

// Icons of a prize-puzzle claim: the count taken up to the next whole number, at most 30.
int TitlePrizeIconCount(float count);

}  // namespace BINGO
