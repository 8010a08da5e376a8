// The random choices the tables make, through the game's toolbox.
#pragma once

#include <vector>

#include "core/Extension.h"

namespace BINGO::TableRandom {

// The toolbox's weighted choice (weight 0 never wins); -1 when nothing is chosen.
inline int PickByWeight(const std::vector<float>& weights) {
  return Extension::DoItByWeight(weights, {});
}
// Uniform, both ends included.
inline int RandInt(int x, int y) { return Extension::GetRandNum(x, y); }
inline float RandFloat(float x, float y) { return Extension::GetRandNum(x, y); }
// The toolbox's reordering: the first item always ends last.
template <class T>
std::vector<T> RandListItems(const std::vector<T>& list) {
  return Extension::RandListItems(list);
}

}  // namespace BINGO::TableRandom
