// Scratch-card rows: kinds, raw amount ranges and balance-dependent weights; deals cards.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Holdings.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

// Rows are shared: the weight computed for a row stays on it.
struct ScratchRewardConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  FloatPair countRange;
  std::vector<int> thrList;
  std::vector<int> thrWeightList;
  int weight = 0;
  int rewardCount = 0;
};

using ScratchRow = std::shared_ptr<ScratchRewardConfigData>;
using ScratchPrize = std::pair<RewardType, int>;

class ScratchConfig : public Table, public ISetData {
 public:
  std::vector<ScratchRow> scratchRewardConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Each text row: the row named cell 1 takes the range of cell 3 and the kind of cell 2.
  void SetData(const TableRows& content) override;

  // The rows with their weights set for the player's balances.
  std::vector<ScratchRow> GetDetailList(const Holdings& holdings) const;
  // The name of a row drawn by weight; nothing when no row can win.
  static std::optional<std::string> DoItByWeight(const std::vector<ScratchRow>& list);
  // The nine cells of a new card (new records) and its prize, for the player's holdings and
  // cards scratched so far.
  std::vector<ScratchRewardConfigData> GetScratchRewards(ScratchPrize& prize, const Holdings& holdings,
                                                         int scratchTime) const;
  // n cells of `first` then 9 - n of `second`, shuffled; n is 5 or 6. Throws TableError
  // when a name has no row.
  std::vector<ScratchRewardConfigData> GetFinallyList(const std::string& first,
                                                      const std::string& second,
                                                      ScratchPrize& prize) const;
  // The cells before shuffling, for n cells of `first`, with `draw` giving each raw amount.
  std::vector<ScratchRewardConfigData> DealCells(const std::string& first,
                                                 const std::string& second, int n,
                                                 const std::function<float(FloatPair)>& draw,
                                                 ScratchPrize& prize) const;

  // The weight a row takes for `balance` (its own weight below the first threshold).
  static void UpdateWeight(ScratchRewardConfigData& row, int balance);
};

}  // namespace BINGO
