/*
 * Builds inclusive ranges and weighted picks on the platform's generator; RandInt(1, 6) asks for
 * the range 1 to 7 with the upper end left out.
 */
#include "basics/RandomChoice.h"

#include <climits>
#include <utility>

namespace BINGO::RandomChoice {

int RandInt(int x, int y) {
  if (y < x) std::swap(x, y);
  if (y == INT_MAX) {
    // Range's exclusive bound cannot pass INT_MAX: draw from the range shifted down by one.
    return Platform::Random::Range(x - 1, y) + 1;
  }
  return Platform::Random::Range(x, y + 1);
}

float RandFloat(float x, float y) { return Platform::Random::Range(x, y); }

int PickByWeight(std::span<const float> weights, float r) {
  float running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    running += weights[i];
    // With weights 2, 0, 3 an r of 2 is not below 2, skips the zero and returns index 2.
    if (r < running) return static_cast<int>(i);
  }
  return -1;
}

int DrawByWeight(std::span<const float> weights) {
  float total = 0;
  for (float w : weights) total += w;
  return PickByWeight(weights, Platform::Random::Range(0.f, total));
}

}  // namespace BINGO::RandomChoice
