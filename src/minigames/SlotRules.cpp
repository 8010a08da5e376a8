/*
 * Splits a slot prize into three amounts and writes amounts as text. DrawSplit gets its limit from
 * SpreadFor, draws two offsets and leaves the sum to SplitPrize.
 */
#include "minigames/SlotRules.h"

#include <algorithm>

#include "core/Extension.h"

namespace BINGO::SlotRules {

std::array<int, 3> SplitPrize(int prize, int r1, int r2) {
  const int third = prize / 3;
  const int a1 = third + r1;
  const int a2 = third + r2;
  // The rest absorbs both offsets and the rounding: 1000 with 40 and -25 gives 373, 308 and 319.
  return {a1, a2, prize - a1 - a2};
}

int SpreadFor(int prize) {
  const int third = prize / 3;
  // For a prize of 300 the third is 100 and the spread 50, so even two offsets of 49 leave 2 for
  // the last amount.
  return std::clamp(third / 2, 0, kSpread);
}

std::array<int, 3> DrawSplit(int prize, Platform::RandomGenerator& random) {
  const int spread = SpreadFor(prize);
  // Prizes below 6 have no room to move and skip the draw, whose range would be empty.
  if (spread == 0) return SplitPrize(prize, 0, 0);
  const int r1 = random.Range(-spread, spread);
  const int r2 = random.Range(-spread, spread);
  return SplitPrize(prize, r1, r2);
}

std::string AmountText(RewardType type, int amount) {
  return type == RewardType::Gold ? std::to_string(amount) : Extension::GetCashText(amount);
}

}  // namespace BINGO::SlotRules
