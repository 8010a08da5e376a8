// Seedable pseudo-random numbers for game rules: xoshiro128** seeded through SplitMix64, so a
// seed gives the same sequence on every platform and standard library.
#pragma once

#include <array>
#include <cstdint>

namespace Platform {

// One generator; copyable, so a caller can keep its own sequence apart from the game's.
class RandomGenerator {
 public:
  RandomGenerator();  // seeded from the strong random source
  explicit RandomGenerator(int seed) { InitState(seed); }

  void InitState(int seed);
  uint32_t NextUInt32();
  // Uniform in [min, maxExclusive); returns min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  // Uniform in [min, maxInclusive] (also when the bounds are given in reverse).
  float Range(float min, float maxInclusive);
  // Uniform in [0, 1], both included.
  float Value();

  std::array<uint32_t, 4> State() const { return state_; }
  void SetState(const std::array<uint32_t, 4>& state);

 private:
  std::array<uint32_t, 4> state_{};
};

// The game's shared generator (`--seed` calls InitState at start-up).
class Random {
 public:
  static void InitState(int seed) {
    Generator().InitState(seed);
    seeded_ = true;
  }
  // True once InitState was called: the run is meant to repeat, so what would come from the
  // strong random source comes from this generator instead.
  static bool IsSeeded() { return seeded_; }
  static int Range(int min, int maxExclusive) { return Generator().Range(min, maxExclusive); }
  static float Range(float min, float maxInclusive) {
    return Generator().Range(min, maxInclusive);
  }
  static float Value() { return Generator().Value(); }
  static RandomGenerator& Generator();

 private:
  static inline bool seeded_ = false;
};

}  // namespace Platform
