// The game's random choices: uniform numbers with both ends included, the weighted pick and
// the shuffle every feature shares, on the platform's random numbers.
#pragma once

#include <span>
#include <vector>

#include "platform/system/Random.h"

namespace BINGO::RandomChoice {

// Uniform, both ends included (either order).
int RandInt(int x, int y);
float RandFloat(float x, float y);

// The first entry whose running sum of weights exceeds r (zero weights skipped); -1 for none.
int PickByWeight(std::span<const float> weights, float r);
// PickByWeight with r drawn from [0, total]: -1 when r equals the total or no weight is positive.
int DrawByWeight(std::span<const float> weights);

// The items in a random order; the first item of `list` always ends up last.
template <class T>
std::vector<T> RandListItems(const std::vector<T>& list) {
  Platform::RandomGenerator& random = Platform::Random::Generator();
  std::vector<T> out;
  out.reserve(list.size());
  for (const T& item : list) {
    const int p = random.Range(0, static_cast<int>(out.size()));
    out.insert(out.begin() + p, item);
  }
  return out;
}

}  // namespace BINGO::RandomChoice
