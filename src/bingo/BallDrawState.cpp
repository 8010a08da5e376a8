/*
 * Finds the next ball from the sizes of two lists: a call only appends to the shown numbers and
 * never shortens the draw. Prepare has to fill the draw before the first call.
 */
#include "bingo/BallDrawState.h"

#include <algorithm>

#include "bingo/BingoDraw.h"
#include "bingo/GuideTables.h"

namespace BINGO {

BallDrawState::BallDrawState() {
  for (int n = 1; n <= kBallCount; ++n) mAllNum.push_back(n);
}

void BallDrawState::Prepare(bool guide, int maxBallCount, Platform::RandomGenerator& rng) {
  if (guide)
    BingoDraw::PrepareGuide(mAllNum, GuideTables::guideBallNums, mSelectedNums, mNotSelectedNum);
  else
    BingoDraw::PrepareNormal(mAllNum, maxBallCount, rng, mSelectedNums, mNotSelectedNum);
  dealtCount = static_cast<int>(mSelectedNums.size());
  mShownNums.clear();
}

int BallDrawState::NextNum() const {
  const int left = BallsLeft();
  // With 40 drawn and 3 shown, 37 are left and index 36 is next.
  return left > 0 ? mSelectedNums[left - 1] : 0;
}

int BallDrawState::CallNext() {
  const int num = NextNum();
  if (num != 0) mShownNums.push_back(num);
  return num;
}

int BallDrawState::AddExtraBalls(int count, Platform::RandomGenerator& rng) {
  std::vector<int> extra;
  for (int i = 0; i < count && !mNotSelectedNum.empty(); ++i) extra.push_back(BingoDraw::TakeRandom(mNotSelectedNum, rng));
  // The front is the uncalled end. With all 40 shown and 2 added, 2 are left and index 1 comes
  // next.
  mSelectedNums.insert(mSelectedNums.begin(), extra.begin(), extra.end());
  return static_cast<int>(extra.size());
}

bool BallDrawState::IsShown(int num) const {
  return std::find(mShownNums.begin(), mShownNums.end(), num) != mShownNums.end();
}

}  // namespace BINGO
