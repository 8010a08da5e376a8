/*
 * Implements a small generator with 128 bits of state, kept as four 32-bit words. SplitMix64
 * spreads a 32-bit seed over those words, and both Range overloads and Value draw from NextUInt32,
 * so each call advances the same sequence. The shared generator is built on first use with a
 * strong random seed, until InitState replaces its state.
 */
#include "platform/system/Random.h"

#include "platform/system/StrongRandom.h"

namespace Platform {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

RandomGenerator::RandomGenerator() {
  InitState(static_cast<int>(StrongRandom::NextUInt32()));
}

void RandomGenerator::InitState(int seed) {
  // Going through uint32_t avoids sign extension: seed -1 starts from 4294967295.
  uint64_t x = static_cast<uint32_t>(seed);
  const uint64_t a = SplitMix64(x);
  const uint64_t b = SplitMix64(x);
  state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
}

void RandomGenerator::SetState(const std::array<uint32_t, 4>& state) {
  // The all-zero state is the one xoshiro cannot leave.
  if ((state[0] | state[1] | state[2] | state[3]) == 0)
    InitState(0);
  else
    state_ = state;
}

uint32_t RandomGenerator::NextUInt32() {
  uint32_t* s = state_.data();
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  // Taken before s[1] changes below; the order of these updates defines the sequence.
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int RandomGenerator::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Unsigned subtraction cannot overflow, even from INT_MIN to INT_MAX.
  const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min);
  // Reject the low values that would make some results more likely than others.
  const uint32_t threshold = (0u - span) % span;
  // For Range(1, 7) span is 6 and threshold 4: draws 0 to 3 are repeated, leaving 4294967292
  // values, a multiple of 6.
  uint32_t r;
  do {
    r = NextUInt32();
  } while (r < threshold);
  return static_cast<int>(static_cast<uint32_t>(min) + r % span);
}

float RandomGenerator::Range(float min, float maxInclusive) {
  const float v = min + (maxInclusive - min) * Value();
  // Rounding can step just past the upper bound; keep the result inside.
  if (min <= maxInclusive) return v > maxInclusive ? maxInclusive : v;
  return v < maxInclusive ? maxInclusive : v;
}

float RandomGenerator::Value() {
  // The top 24 bits fit a float exactly; the largest, 16777215, gives 1.
  return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace Platform
