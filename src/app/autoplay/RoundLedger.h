// What each round the bot plays costs and brings: the tickets it took, and the gold, cash,
// scratch cards and prize pieces gained from its start to the next round's start (the
// settlement, the wheels and what the home screen hands out in between), with its lines,
// balls, ads watched and simulated time; and the round's check as the game saved it.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace App {

struct LedgerHoldings {
  int tickets = 0;
  int gold = 0;
  int cash = 0;     // cents
  int scratch = 0;  // hundredths of a card
  double pieces = 0;
  static LedgerHoldings Now();  // the live save store's
};

struct LedgerRound {
  int number = 0;  // 0: the tutorial
  int cards = 0;
  int ticketsSpent = 0;
  int gold = 0, cash = 0, scratch = 0;
  double pieces = 0;
  int lines = 0, balls = 0;
  int adsWatched = 0;
  double start = 0, seconds = 0;  // simulated
};

class RoundLedger {
 public:
  // A round has begun: the previous one closes. `before` is what was held just before Play.
  void Begin(int number, int cards, const LedgerHoldings& before, int adsSoFar, double now);
  void Ended(int lines, int balls);
  // Closes the round still open (at the end of the run).
  void Close(int adsSoFar, double now);
  const std::vector<LedgerRound>& rounds() const { return rounds_; }
  nlohmann::ordered_json ToJson() const;

 private:
  void CloseOpen(const LedgerHoldings& now, int adsSoFar, double time);
  std::vector<LedgerRound> rounds_;
  std::optional<LedgerHoldings> openFrom_;  // after the round's tickets were taken
  int adsAtStart_ = 0;
};

// The saved round history (seed, fingerprint, tables, balls, cards of each round) as JSON.
nlohmann::ordered_json SavedRoundHistory();

}  // namespace App
