// The cells of the day strip: one row per day of the sign-in cycle.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace BINGO {

struct DailyItemData {
  int dayIndex = 0;
  std::string icon;         // sprite name under Sprites/rewards/
  int count = 0;
  std::string countFormat;  // "{0}" style; a format without a placeholder shows as it is
};

class DailyItemConfig : public Table {
 public:
  std::vector<DailyItemData> dailyItemDatas;

  // The row of day `dayIndex`, or null when the table has none.
  const DailyItemData* Find(int dayIndex) const;
  void LoadBuiltin(const Builtin::Json& json) override;
};

}  // namespace BINGO
