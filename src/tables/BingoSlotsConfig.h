// The slot machine's results: fixed cash rows for the first plays, weighted rows after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct BingoSlotsConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  Vector2Int countClamp;
  float weight = 0;
};

class BingoSlotsConfig : public Table, public ISetData {
 public:
  std::vector<BingoSlotsConfigData> bingoSlotsConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Text row i (while i is below the row count): the row named cell 1 takes the range of
  // cell 3, the weight of cell 4 and the kind of cell 2.
  void SetData(const TableRows& content) override;
  // By the player's slot plays t: "Cash2" at t = 2, "Cash" for other t up to 10, weighted after.
  BingoSlotsConfigData RewardForPlays(int plays) const;
  int GetDataByName(std::string_view name) const;
};

}  // namespace BINGO
