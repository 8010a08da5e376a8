// The last rounds the player played, as the check after a round shows them: each round's
// seed, fingerprint and tables digest with the balls called and the cards dealt, so that any
// of them can be verified again later. Saved beside the records, in the same save.
#pragma once

#include <string>
#include <vector>

#include "core/save/ISaveData.h"

namespace BINGO {

struct RoundEntry {
  int round = 0;
  std::string seed;         // 64 hex digits
  std::string fingerprint;  // 64 hex digits, shown in short before the first ball
  std::string tables;       // the tables digest the fingerprint covers
  bool tutorial = false;    // the fixed draw and card of the tutorial round
  int cards = 0;
  int maxBallCount = 0;     // the draw size the game screen sets
  int extraBalls = 0;       // added by the half wheel
  std::vector<int> balls;   // called, in call order
  std::vector<std::vector<int>> cardNumbers;  // each card's 25 numbers, row by row
  bool left = false;        // the player left before the end
  std::string time;         // when it ended (the clock's text)

  template <class V>
  void VisitFields(V& v) {
    v("round", round);
    v("seed", seed);
    v("fingerprint", fingerprint);
    v("tables", tables);
    v("tutorial", tutorial);
    v("cards", cards);
    v("maxBallCount", maxBallCount);
    v("extraBalls", extraBalls);
    v("balls", balls);
    v("cardNumbers", cardNumbers);
    v("left", left);
    v("time", time);
  }
  bool operator==(const RoundEntry&) const = default;
};

class RoundHistory : public ISaveData {
 public:
  static constexpr size_t kKept = 50;
  std::vector<RoundEntry> rounds;  // oldest first

  void InitData() override { rounds.clear(); }
  // Appends and drops the oldest beyond kKept.
  void Add(RoundEntry entry);
  // The entry of round `round`, or null.
  const RoundEntry* Find(int round) const;

  template <class V>
  void VisitFields(V& v) {
    v("rounds", rounds);
  }
};

}  // namespace BINGO
