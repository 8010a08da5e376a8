// When the cash wheel follows a round: every 3rd round while cash is below $300, every 4th
// below $500, every 6th from $500 on.
#pragma once

namespace BINGO {

struct CashWheelRule {
  // Rounds needed since the wheel last opened, for a cash balance in cents.
  static constexpr int RoundsNeeded(int cash) { return cash < 30000 ? 3 : cash < 50000 ? 4 : 6; }
  // Counts one more round; true (and the count starts over) when the wheel is due.
  static bool CountRound(int& showTimes, int cash) {
    ++showTimes;
    if (showTimes < RoundsNeeded(cash)) return false;
    showTimes = 0;
    return true;
  }
};

}  // namespace BINGO
