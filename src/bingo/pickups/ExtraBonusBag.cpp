/*
 * Decides what each burst of the meter sends. StartRound loads the rows for the card count and
 * puts the three kinds in play; a burst then runs through Choose, Take and Lower. Choose only
 * picks, Take removes the kind from the pool, and Lower shrinks its row and may retire the kind
 * from both lists, which narrows later refills.
 */
#include "bingo/pickups/ExtraBonusBag.h"

#include <algorithm>

namespace BINGO {

using K = BingoExtraRewardType;

namespace {

void RemoveOne(std::vector<K>& list, K kind) {
  if (auto it = std::find(list.begin(), list.end(), kind); it != list.end()) list.erase(it);
}

}  // namespace

void ExtraBonusBag::StartRound(const std::vector<BingoExtraBonusConfigData>& allRows, int boardCount) {
  bingoExtraBonusConfigDatas.clear();
  for (const auto& row : allRows)
    if (row.boardCount == boardCount) bingoExtraBonusConfigDatas.push_back(row);
  AllRewardTypes = {K::RandomReward, K::Box, K::CheckTile};
}

K ExtraBonusBag::PickFrom(const std::vector<K>& kinds, Platform::RandomGenerator& rng) {
  if (kinds.empty()) return K::Null;
  return kinds[rng.Range(0, static_cast<int>(kinds.size()))];
}

ExtraBonusBag::Choice ExtraBonusBag::Choose(bool boxOnCard, Platform::RandomGenerator& rng) {
  // Refilling comes before the forced picks too, so a forced kind has a place in the pool for Take
  // to use up.
  if (CurrentRewardTypePool.empty()) Refill();
  Choice c;
  if (needGiveRandom) {
    needGiveRandom = false;
    c.kind = K::RandomReward;
  } else if (needGiveBox) {
    needGiveBox = false;
    c.kind = K::Box;
  } else {
    c.kind = PickFrom(CurrentRewardTypePool, rng);
  }
  if (c.kind == K::Box && boxOnCard) {
    if (AllRewardTypes.size() == 1 && AllRewardTypes[0] == K::Box) {
      c.waitForBoxes = true;
    } else {
      Refill();
      // Box is left out of this copy only; it stays in the refilled pool for a later burst.
      std::vector<K> rest = CurrentRewardTypePool;
      std::erase(rest, K::Box);
      c.kind = PickFrom(rest, rng);
    }
  }
  return c;
}

int ExtraBonusBag::Take(K kind) {
  RemoveOne(CurrentRewardTypePool, kind);
  const auto* row = RowOf(kind);
  return row ? row->count : 0;
}

void ExtraBonusBag::Lower(K kind) {
  for (auto& row : bingoExtraBonusConfigDatas)
    if (row.bingoExtraRewardType == kind) {
      row.count -= row.decrement;
      break;
    }
  // With count 6 and decrement 3 the row goes 6, 3, 0 and retires after its second burst. The
  // sweep covers all rows, so one loaded with count 0 goes as well.
  std::erase_if(bingoExtraBonusConfigDatas, [this](const BingoExtraBonusConfigData& row) {
    if (row.count != 0) return false;
    std::erase(AllRewardTypes, row.bingoExtraRewardType);
    std::erase(CurrentRewardTypePool, row.bingoExtraRewardType);
    return true;
  });
}

const BingoExtraBonusConfigData* ExtraBonusBag::RowOf(K kind) const {
  for (const auto& row : bingoExtraBonusConfigDatas)
    if (row.bingoExtraRewardType == kind) return &row;
  return nullptr;
}

bool ExtraBonusBag::InPlay(K kind) const {
  return std::find(AllRewardTypes.begin(), AllRewardTypes.end(), kind) != AllRewardTypes.end();
}

}  // namespace BINGO
