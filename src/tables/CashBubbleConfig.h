// Cash bubbles of the bingo game: amount ranges.
#pragma once

#include <string>
#include <vector>

#include "basics/RewardType.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct CashButtleData {
  CashButtleData() = default;
  CashButtleData(std::string name_, Vector2Int clamp)
      : name(std::move(name_)), RewardType(RewardType::Cash), Clamp(clamp) {}
  std::string name;
  BINGO::RewardType RewardType = BINGO::RewardType::Null;
  Vector2Int Clamp;
};

class CashBubbleConfig : public Table, public ISetData {
 public:
  std::vector<CashButtleData> configs;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Text row i (while i is below the row count): the row named cell 0 takes the range of cell 2.
  void SetData(const TableRows& content) override;
  // Throws TableError when the table has no rows.
  Vector2Int GetFirstClamp() const;
};

}  // namespace BINGO
