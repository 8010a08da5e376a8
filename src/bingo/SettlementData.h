// What a round paid: item counts at the start, then the gains at the end (stored units:
// cash in cents, scratch cards in hundredths of a card).
#pragma once

namespace BINGO {

struct SettlementData {
  int cashOffset = 0;
  int goldOffset = 0;
  int scratchCardOffset = 0;

  bool NothingWon() const { return cashOffset == 0 && goldOffset == 0 && scratchCardOffset == 0; }
};

}  // namespace BINGO
