// The rules that prepare a round: the draw (the numbers that will be called), each card's
// 25 numbers, and the four reward tiles every card starts with.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "bingo/BingoNum.h"
#include "platform/system/Random.h"

namespace BINGO {

class BingoDraw {
 public:
  // Five of every column, topped up from the rest to maxBallCount, in random order.
  // `notSelected` gets the numbers left out, ascending.
  static void PrepareNormal(std::span<const int> allNum, int maxBallCount, Platform::RandomGenerator& rng,
                            std::vector<int>& selected, std::vector<int>& notSelected);
  // The tutorial balls, stored reversed so that calling from the end follows their order.
  static void PrepareGuide(std::span<const int> allNum, std::span<const int> guideBalls,
                           std::vector<int>& selected, std::vector<int>& notSelected);

  // How many of a card column's five numbers come from the draw: 65 % three, 25 % four,
  // 10 % five, for a uniform r in [0, 1].
  static int DrawnInColumn(float r);
  // 25 numbers in row-major order; column c holds numbers of type c, 3 to 5 of them drawn.
  static std::array<int, kBoardTiles> CardNumbers(std::span<const int> selected, std::span<const int> notSelected,
                                                  Platform::RandomGenerator& rng);

  // The start rewards of a card: four tiles among the undaubed ones, each gold or cash.
  static std::array<BingoExtraRewardType, kBoardTiles> StartRewards(const std::array<bool, kBoardTiles>& daubed,
                                                                    Platform::RandomGenerator& rng);

  // Uniform random order (Fisher-Yates).
  template <class T>
  static void Shuffle(std::vector<T>& items, Platform::RandomGenerator& rng) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[rng.Range(0, i + 1)]);
  }
  // Takes a uniformly chosen element out of the list.
  template <class T>
  static T TakeRandom(std::vector<T>& items, Platform::RandomGenerator& rng) {
    const int i = rng.Range(0, static_cast<int>(items.size()));
    T v = items[i];
    items.erase(items.begin() + i);
    return v;
  }
};

}  // namespace BINGO
