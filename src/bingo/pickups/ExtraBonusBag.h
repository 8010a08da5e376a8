// The extra bonus meter's rules: which kind a full meter bursts (reward first, box second,
// then drawn from a bag without replacement), how many items each kind sends, and the rows
// that lose count after every burst and retire at exactly 0.
#pragma once

#include <utility>
#include <vector>

#include "platform/system/Random.h"
#include "tables/BingoEnums.h"
#include "tables/BingoExtraBonusConfig.h"

namespace BINGO {

class ExtraBonusBag {
 public:
  // Kinds still in play this round.
  std::vector<BingoExtraRewardType> AllRewardTypes;
  // Drawn without replacement; refilled from AllRewardTypes when empty; outlives a round.
  std::vector<BingoExtraRewardType> CurrentRewardTypePool;
  // This round's rows (a copy; only its counts change).
  std::vector<BingoExtraBonusConfigData> bingoExtraBonusConfigDatas;
  bool needGiveRandom = true;
  bool needGiveBox = true;

  // The meter came on screen: the first burst rewards, the second boxes.
  void OnShown() { needGiveRandom = needGiveBox = true; }
  // A round starts: this card count's rows, and every kind in play again.
  void StartRound(const std::vector<BingoExtraBonusConfigData>& allRows, int boardCount);

  struct Choice {
    BingoExtraRewardType kind = BingoExtraRewardType::Null;  // Null: nothing left to burst
    bool waitForBoxes = false;  // Box is the only kind left and a card still holds one
  };
  // Steps 1-3 of a burst. `boxOnCard`: a card already holds a box tile.
  Choice Choose(bool boxOnCard, Platform::RandomGenerator& rng);
  // Steps 4-5 around the sending: takes the kind out of the bag and gives its row's count
  // (0 for a kind without a row).
  int Take(BingoExtraRewardType kind);
  // After the sending: the row loses its decrement; rows at exactly 0 retire their kind.
  void Lower(BingoExtraRewardType kind);

  const BingoExtraBonusConfigData* RowOf(BingoExtraRewardType kind) const;
  bool InPlay(BingoExtraRewardType kind) const;

 private:
  void Refill() { CurrentRewardTypePool = AllRewardTypes; }
  static BingoExtraRewardType PickFrom(const std::vector<BingoExtraRewardType>& kinds,
                                       Platform::RandomGenerator& rng);
};

// The items one burst sends: (kind, target), each target taken at random out of `targets`.
// RandomReward sends count / 3 triplets of gold, cash and scratch cards (none below 3);
// other kinds send up to `count` items of their own kind. Items beyond the targets are not
// sent. Pass empty reward tiles for RandomReward and Box, empty tiles without a box for
// CheckTile.
template <class T>
std::vector<std::pair<BingoExtraRewardType, T>> PlanFlyItems(BingoExtraRewardType kind, int count,
                                                             std::vector<T> targets,
                                                             Platform::RandomGenerator& rng) {
  std::vector<std::pair<BingoExtraRewardType, T>> out;
  auto send = [&](BingoExtraRewardType k) {
    if (targets.empty()) return;
    const int i = rng.Range(0, static_cast<int>(targets.size()));
    out.emplace_back(k, targets[i]);
    targets.erase(targets.begin() + i);
  };
  if (kind == BingoExtraRewardType::RandomReward) {
    if (count < 3) return out;
    for (int n = 0; n < count / 3; ++n) {
      send(BingoExtraRewardType::RandomReward_Gold);
      send(BingoExtraRewardType::RandomReward_Cash);
      send(BingoExtraRewardType::RandomReward_ScratchCard);
    }
  } else if (kind == BingoExtraRewardType::CheckTile || kind == BingoExtraRewardType::Box) {
    for (int n = 0; n < count; ++n) send(kind);
  }
  return out;
}

}  // namespace BINGO
