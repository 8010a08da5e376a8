/*
 * Maps a reward kind to the way it is displayed, using plain switches and rounding without stored
 * state. Kinds that are not listed fall to a default: no permanent counter, a slow roll, an
 * unchanged amount and a flight to a board.
 */
#include "rewards/RewardDisplayRules.h"

#include <cmath>

namespace BINGO {

// These are the same kinds that FlyTargetOf sends somewhere other than Board, so a new counter
// needs an entry in both.
bool HasPermanentCounter(RewardType type) {
  switch (type) {
    case RewardType::Gold:
    case RewardType::Cash:
    case RewardType::ScratchCard:
    case RewardType::Amazon:
    case RewardType::Walmart:
    case RewardType::BingoBall:
      return true;
    default:
      return false;
  }
}

BoardRollStyle BoardRollStyleFor(RewardType type, double offset, double total) {
  switch (type) {
    case RewardType::Cash:
    case RewardType::Amazon:
    case RewardType::Walmart:
      return {5.5f, "${0:N2}"};
    case RewardType::ScratchCard:
    case RewardType::BingoCard:
      return {1.1f, "{0:N0}"};
    case RewardType::Gold:
      return {5.5f, "{0:N0}"};
    default: {
      // In single precision, as the counts of pieces are; a tenth is never rounded away.
      const auto whole = [](double value) {
        const float f = static_cast<float>(value);
        // The tolerance absorbs float noise: 3.02 passes as whole, 3.1 does not. An offset of 2
        // with a total of 5.5 therefore shows a decimal.
        return std::fabs(f - std::round(f)) < 0.05f;
      };
      return {0.11f, whole(offset) && whole(total) ? "{0:N0}" : "{0:N1}"};
    }
  }
}

// A Cash offset of 250 becomes 2.5, which its format shows as $2.50; a Gold offset of 12.9 becomes
// 12.
double BoardRollOffset(RewardType type, double offset) {
  switch (type) {
    case RewardType::Gold:
    case RewardType::ScratchCard:
    case RewardType::BingoCard:
      return std::floor(offset);
    case RewardType::Cash:
    case RewardType::Amazon:
    case RewardType::Walmart:
      return offset / 100;
    default:
      return offset;
  }
}

FlyTarget FlyTargetOf(RewardType type) {
  switch (type) {
    case RewardType::Gold:
      return FlyTarget::Gold;
    case RewardType::Cash:
    case RewardType::Amazon:
    case RewardType::Walmart:
      return FlyTarget::Cash;
    case RewardType::ScratchCard:
      return FlyTarget::ScratchCard;
    case RewardType::BingoBall:
      return FlyTarget::Ball;
    default:
      return FlyTarget::Board;
  }
}

bool HasFixedFlyTarget(RewardType type) { return FlyTargetOf(type) != FlyTarget::Board; }

int FlooredCount(double count) {
  // Converting infinity or NaN to int is undefined, so both give 0. Finite values round down, -1.5
  // to -2.
  if (!std::isfinite(count)) return 0;
  return static_cast<int>(std::floor(count));
}

// A count of 2.1 gives 3 icons, 30.5 gives 30 and 0 gives none.
int TitlePrizeIconCount(float count) {
  if (count > 30) return 30;
  return static_cast<int>(std::ceil(count));
}

}  // namespace BINGO
