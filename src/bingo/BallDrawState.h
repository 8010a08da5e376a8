// The number lists of a round and the calling order. Calls are taken from the end of the
// draw; extra balls are put at its front, so once the draw is used up they are called next,
// the last one picked first.
#pragma once

#include <vector>

#include "platform/system/Random.h"

namespace BINGO {

struct BallDrawState {
  std::vector<int> mAllNum;          // 1..75, filled once
  std::vector<int> mSelectedNums;    // the draw
  std::vector<int> mNotSelectedNum;  // left out of the draw, ascending
  std::vector<int> mShownNums;       // called so far, in call order
  int dealtCount = 0;                // balls in the draw before any extra ones

  BallDrawState();

  // A new draw: the tutorial balls or a normal draw of `maxBallCount`; clears the calls.
  void Prepare(bool guide, int maxBallCount, Platform::RandomGenerator& rng);
  int BallsLeft() const { return static_cast<int>(mSelectedNums.size()) - static_cast<int>(mShownNums.size()); }
  bool UsedUp() const { return BallsLeft() <= 0; }
  // The next ball to call; 0 when the draw is used up.
  int NextNum() const;
  // Calls the next ball and returns it; 0 when the draw is used up.
  int CallNext();
  // Moves `count` random left-out numbers in front of the unplayed balls (at most as many as
  // are left out). Returns how many were added.
  int AddExtraBalls(int count, Platform::RandomGenerator& rng);
  bool IsShown(int num) const;
};

}  // namespace BINGO
