/*
 * Splits the ball numbers into drawn and left out, then builds cards from both lists.
 * PrepareNormal or PrepareGuide must run first, because CardNumbers mixes numbers from the two
 * lists in each column. StartRewards needs only the daubed flags. Chance comes from the generator
 * passed in, so the order of the calls on it affects the results.
 */
#include "bingo/BingoDraw.h"

#include <algorithm>

namespace BINGO {

void BingoDraw::PrepareNormal(std::span<const int> allNum, int maxBallCount, Platform::RandomGenerator& rng,
                              std::vector<int>& selected, std::vector<int>& notSelected) {
  selected.clear();
  std::vector<int> remaining(allNum.begin(), allNum.end());
  std::array<std::vector<int>, 5> columns;
  for (size_t i = 0; i < remaining.size(); ++i) {
    // Columns are cut by position, not value, so allNum must be in ascending order: index 14 still
    // falls in column 0, index 15 in column 1. Anything past the fifth column joins the last.
    const size_t column = std::min<size_t>(i / kColumnSize, 4);
    columns[column].push_back(remaining[i]);
  }
  // Takes one number per column in each round, 25 in all from full columns, even when maxBallCount
  // is lower.
  for (int round = 0; round < 5; ++round)
    for (auto& column : columns) {
      if (column.empty()) continue;
      const int num = TakeRandom(column, rng);
      // Keeps `remaining` in step, or the top-up below could draw the same number again. Erasing
      // also preserves its ascending order.
      remaining.erase(std::find(remaining.begin(), remaining.end(), num));
      selected.push_back(num);
    }
  while (static_cast<int>(selected.size()) < maxBallCount && !remaining.empty())
    selected.push_back(TakeRandom(remaining, rng));
  // Without this the first 25 calls would run through the columns in turn.
  Shuffle(selected, rng);
  notSelected = std::move(remaining);
}

void BingoDraw::PrepareGuide(std::span<const int> allNum, std::span<const int> guideBalls,
                             std::vector<int>& selected, std::vector<int>& notSelected) {
  std::vector<int> remaining(allNum.begin(), allNum.end());
  selected.assign(guideBalls.begin(), guideBalls.end());
  // A guide ball that isn't in allNum, or comes twice, stays in the draw and removes nothing
  // further here.
  for (int num : selected)
    if (auto it = std::find(remaining.begin(), remaining.end(), num); it != remaining.end()) remaining.erase(it);
  std::reverse(selected.begin(), selected.end());
  notSelected = std::move(remaining);
}

int BingoDraw::DrawnInColumn(float r) {
  if (r < 0.65f) return 3;
  if (r < 0.9f) return 4;
  if (r < 1.0f) return 5;
  // Reached for r of exactly 1, which gives 3.
  return 3;
}

std::array<int, kBoardTiles> BingoDraw::CardNumbers(std::span<const int> selected, std::span<const int> notSelected,
                                                    Platform::RandomGenerator& rng) {
  std::array<int, kBoardTiles> nums{};
  for (int t = 0; t < kBoardSide; ++t) {
    const auto type = static_cast<BingoNumType>(t);
    // Repeated balls are dropped from `drawn`, so a card can't show one number twice.
    std::vector<int> drawn, free;
    for (int n : selected)
      if (GetBingoNumType(n) == type && std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
    for (int n : notSelected)
      if (GetBingoNumType(n) == type) free.push_back(n);
    std::vector<int> column;
    // With 3 wanted and only 2 drawn numbers in the column, the card takes those 2 and fills up
    // with 3 from outside the draw.
    const int want = DrawnInColumn(rng.Value());
    for (int k = 0; k < want && !drawn.empty(); ++k) column.push_back(TakeRandom(drawn, rng));
    // A draw that holds nearly the whole column leaves too few numbers outside it; the
    // card then takes more drawn numbers rather than repeating one.
    while (column.size() < kBoardSide && !free.empty()) column.push_back(TakeRandom(free, rng));
    while (column.size() < kBoardSide && !drawn.empty()) column.push_back(TakeRandom(drawn, rng));
    // Mixes the rows, as the drawn numbers were added first and would otherwise sit at the top.
    Shuffle(column, rng);
    for (int row = 0; row < kBoardSide; ++row)
      nums[row * kBoardSide + t] = row < static_cast<int>(column.size()) ? column[row] : 0;
  }
  return nums;
}

std::array<BingoExtraRewardType, kBoardTiles> BingoDraw::StartRewards(const std::array<bool, kBoardTiles>& daubed,
                                                                      Platform::RandomGenerator& rng) {
  std::array<BingoExtraRewardType, kBoardTiles> rewards;
  rewards.fill(BingoExtraRewardType::Null);
  std::array<BingoExtraRewardType, 4> kinds;
  for (auto& kind : kinds)
    kind = rng.Value() < 0.5f ? BingoExtraRewardType::RandomReward_Gold : BingoExtraRewardType::RandomReward_Cash;
  std::vector<int> open;
  for (int i = 0; i < kBoardTiles; ++i)
    if (!daubed[i]) open.push_back(i);
  Shuffle(open, rng);
  // `open` holds each index once, so no tile gets two rewards; with fewer than four open tiles the
  // spare kinds are dropped.
  for (size_t k = 0; k < kinds.size() && k < open.size(); ++k) rewards[open[k]] = kinds[k];
  return rewards;
}

}  // namespace BINGO
