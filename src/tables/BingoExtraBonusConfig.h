// The extra bonus meter's rows by card count and kind.
#pragma once

#include <string>
#include <vector>

#include "tables/BingoEnums.h"
#include "tables/Table.h"

namespace BINGO {

// LoadBuiltin fills this struct by position, so the field order here must stay in step with the
// order of its reads.
struct BingoExtraBonusConfigData {
  std::string name;
  int boardCount = 0;
  BingoExtraRewardType bingoExtraRewardType = BingoExtraRewardType::Null;
  int count = 0;
  int decrement = 0;
};

class BingoExtraBonusConfig : public Table {
 public:
  std::vector<BingoExtraBonusConfigData> bingoExtraBonusConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Returns a copy, so changing the result leaves the table as it was.
  std::vector<BingoExtraBonusConfigData> GetAllBingoExtraBonusConfigDatas() const {
    return bingoExtraBonusConfigDatas;
  }
  BingoExtraBonusConfigData GetBingoExtraBonus(int boardCount, BingoExtraRewardType type) const;
};

}  // namespace BINGO
