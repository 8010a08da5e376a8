// Today's tasks: bingo games to play, in ascending order.
#pragma once

#include <string>
#include <vector>

#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

class DailyTaskConfig : public Table, public ISetData {
 public:
  struct DailyTaskData {
    std::string name;
    int needPlayBingoTime = 0;
  };
  std::vector<DailyTaskData> dailyTaskDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Replaces every row (rows whose count is not a whole number are skipped), then sorts.
  void SetData(const TableRows& content) override;
  // The rows by ascending needPlayBingoTime (equal counts keep their order).
  std::vector<DailyTaskData> DailyTaskDatas() const;
};

}  // namespace BINGO
