// The look of the balls of each letter column.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "tables/BingoEnums.h"
#include "tables/Table.h"

namespace BINGO {

struct BingoBallConfigData {
  std::string name;
  BingoNumType numType = BingoNumType::B;
  std::string ballIcon;  // sprite name
  Platform::Color textColor{0, 0, 0, 0};
};

class BingoBallConfig : public Table {
 public:
  std::vector<BingoBallConfigData> bingoBallConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  BingoBallConfigData GetBingoBallConfigData(BingoNumType type) const;
};

}  // namespace BINGO
