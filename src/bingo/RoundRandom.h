// The random numbers of the round being played: a fresh seed when the round begins (from the
// strong random source; from the game's seeded generator when the run was given a seed, so it
// repeats), the round's own streams, and the seed the check after the round shows.
#pragma once

#include "bingo/RoundSeed.h"
#include "platform/engine/ResetHooks.h"

namespace BINGO {

class RoundRandom {
 public:
  // A new seed for round `round` over the tables of digest `tables`: the deal and extra-ball
  // streams start over and the game's shared generator is set to the play stream.
  static const RoundSeed& Begin(int round, std::string tables);
  static bool HasRound() { return hasRound_; }
  static const RoundSeed& Current() { return current_; }
  static const std::string& CurrentFingerprint() { return fingerprint_; }
  // Counts the rounds begun in this process (0: none yet).
  static int Generation() { return generation_; }

  // The draw, the cards and their start rewards.
  static Platform::RandomGenerator& Deal() { return deal_; }
  // The extra balls the half wheel adds.
  static Platform::RandomGenerator& Extra() { return extra_; }

 private:
  static std::array<uint8_t, RoundSeed::kBytes> NewSeed();

  static inline bool hasRound_ = false;
  static inline int generation_ = 0;
  static inline RoundSeed current_;
  static inline std::string fingerprint_;
  static inline Platform::RandomGenerator deal_{0};
  static inline Platform::RandomGenerator extra_{0};
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
