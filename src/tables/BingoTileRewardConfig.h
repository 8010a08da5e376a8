// Rewards of the bingo tiles: amount ranges by kind, drawn by weight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct BingoTileRewardConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  Vector2Int countClamp;
  float weight = 0;
};

class BingoTileRewardConfig : public Table, public ISetData {
 public:
  std::vector<BingoTileRewardConfigData> bingoTileRewardConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Rebuilds the rows: cell 1 the kind, cell 3 ranges joined by '#', one row each, weight 100.
  void SetData(const TableRows& content) override;

  BingoTileRewardConfigData GetRandomReward(RewardType type) const;
  int GetIdxByName(std::string_view name) const;
};

}  // namespace BINGO
