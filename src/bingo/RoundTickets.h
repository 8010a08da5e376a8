// Paying for a round: the home screen's price table, the replay panel's price per card.
#pragma once

namespace BINGO {

struct RoundTickets {
  // The home screen's play: takes GetNeedCard(cards) tickets and opens the game screen;
  // with too few tickets opens "AddCardPanel" and takes nothing. True when a round starts.
  static bool PlayFromHome(int cards);
  // The replay panel's play: takes cards x oneCardUse tickets and starts the next round on
  // the open game screen; with too few opens "AddCardPanel". True when a round starts.
  static bool PlayFromReplay(int cards, int oneCardUse);
  static int Tickets();
};

}  // namespace BINGO
