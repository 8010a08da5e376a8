// The random choices the tables make.
#pragma once

#include <vector>

#include "basics/RandomChoice.h"

namespace BINGO::TableRandom {

// The weighted choice (weight 0 never wins); -1 when nothing is chosen.
inline int PickByWeight(const std::vector<float>& weights) { return RandomChoice::DrawByWeight(weights); }
// Uniform, both ends included.
inline int RandInt(int x, int y) { return RandomChoice::RandInt(x, y); }
inline float RandFloat(float x, float y) { return RandomChoice::RandFloat(x, y); }
// The shared reordering: the first item always ends last.
template <class T>
std::vector<T> RandListItems(const std::vector<T>& list) {
  return RandomChoice::RandListItems(list);
}

}  // namespace BINGO::TableRandom
