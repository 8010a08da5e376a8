// The rules of the prize draws: projected holdings, caps, award sizes, the jackpot ring,
// the daily prize bubbles and the daily and lucky prizes.
#pragma once

#include <utility>
#include <vector>

#include "core/save/ItemData_Prize.h"
#include "basics/RewardType.h"

namespace BINGO {

class PrizeDataHelper {
 public:
  using Jackpot = ItemData_Prize::Jackpot;

  // Stored pieces plus what is promised: the last unclaimed jackpot entry of the kind, every
  // daily prize entry of it, and twice its last bubble (a bubble can be doubled).
  static float GetAddAwardNumber(RewardType type, PrizeGetPos pos = PrizeGetPos::Draw);
  // LuckyPuzzle once the projection reaches the kind's cap; Cash is never capped.
  static RewardType CheckMax(RewardType type, PrizeGetPos pos = PrizeGetPos::Draw);
  // The award size from the kind's count steps at its projection (daily positions use the
  // daily prize thresholds); 0 for LuckyPuzzle, the cash award for Cash.
  static float GetRealRewardNumber(RewardType type, PrizeGetPos pos);
  // The candidate with the smallest projection (ties to the later one). Throws
  // std::invalid_argument for an empty list.
  static RewardType FindMini(const std::vector<RewardType>& kinds);
  // Each position swaps with a position drawn from the whole list.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list);
  // Index by integer weights: r in [0, total), the first non-zero weight whose running sum
  // reaches r; 0 when every weight is 0.
  static int FromWeight(const std::vector<int>& weights);
  static int FromWeight(const std::vector<int>& weights, int r);

  // Jackpot ring.
  static void SetRealJackpot();
  static std::vector<Jackpot> GetCurJackpot();
  // The entries not drawn yet.
  static std::vector<Jackpot> GetResJackpot();
  // 0 for a claimed entry, at least 1 for an unclaimed one.
  static std::vector<int> GetJackPotWeight();
  static bool CheckJackpotAllHas();
  static void SetJackpotHas(int index);
  static bool GetJackpotHas(int index);
  static float GetAwardCount(int index);
  static RewardType GetAwardType(int index);
  static void AddRefreshCount();

  // Prize bubbles.
  static void SetCurBubble();
  static std::vector<Jackpot> GetCurBubble();
  // The pieces of the first bubble of the kind; 0 without one.
  static float GetBubbleCount(RewardType type);
  // Removes the first bubble of the kind.
  static void ClearBubble(RewardType type);

  // Daily and lucky prizes.
  static void SetDailyPrizeReward(int day);
  static std::vector<Jackpot> GetDaliyPrizeData();
  // The pieces of the first pending daily prize of the kind; 0 without one.
  static float GettDaliyPrizeCount(RewardType type);
  static Jackpot RandomOneRrizeReward(PrizeGetPos pos);
  static Jackpot GetLuckyPrizeReward(bool RemoveIPhone14);

 private:
  static Jackpot DrawPrize(PrizeGetPos pos, bool removeIPhone14, bool alwaysMini, RewardType capped);
  static int RandomIndex(int count);
};

template <class T>
std::vector<T>& PrizeDataHelper::Shuffle(std::vector<T>& list) {
  const int n = static_cast<int>(list.size());
  for (int index = 0; index < n; ++index) {
    const int j = RandomIndex(n);
    if (j != index) std::swap(list[index], list[j]);
  }
  return list;
}

}  // namespace BINGO
