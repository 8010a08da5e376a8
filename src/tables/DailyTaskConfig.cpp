/*
 * Fills the task list from built-in JSON or from a table text, and hands out copies sorted by the
 * number of games.
 */
#include "tables/DailyTaskConfig.h"

#include <algorithm>

namespace BINGO {
namespace {

void SortByCount(std::vector<DailyTaskConfig::DailyTaskData>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.needPlayBingoTime < b.needPlayBingoTime;
  });
}

}  // namespace

void DailyTaskConfig::LoadBuiltin(const Builtin::Json& json) {
  dailyTaskDatas.clear();
  for (const auto& row : Builtin::Member(json, "dailyTaskDatas"))
    dailyTaskDatas.push_back({Builtin::String(row, "name"), Builtin::Int(row, "needPlayBingoTime")});
}

void DailyTaskConfig::SetData(const TableRows& content) {
  // Cleared before any cell is read, so if a later row throws, only the rows before it remain,
  // still unsorted.
  dailyTaskDatas.clear();
  for (const auto& row : content) {
    const std::string& name = Cell(row, 0, "DailyTaskConfig");
    const auto count = TryParseInt(Cell(row, 1, "DailyTaskConfig"));
    if (!count) continue;
    dailyTaskDatas.push_back({name, *count});
  }
  SortByCount(dailyTaskDatas);
}

// Sorts a copy, since LoadBuiltin keeps the file's order and the field can be changed from
// outside.
std::vector<DailyTaskConfig::DailyTaskData> DailyTaskConfig::DailyTaskDatas() const {
  auto rows = dailyTaskDatas;
  SortByCount(rows);
  return rows;
}

}  // namespace BINGO
