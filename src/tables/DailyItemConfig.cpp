/*
 * Loads the day rows from JSON, replacing earlier ones, and finds a row by a linear search on its
 * day.
 */
#include "tables/DailyItemConfig.h"

namespace BINGO {

// With duplicate days the first row wins. The pointer goes stale when dailyItemDatas is changed.
const DailyItemData* DailyItemConfig::Find(int dayIndex) const {
  for (const auto& row : dailyItemDatas)
    if (row.dayIndex == dayIndex) return &row;
  return nullptr;
}

void DailyItemConfig::LoadBuiltin(const Builtin::Json& json) {
  dailyItemDatas.clear();
  for (const auto& row : Builtin::Member(json, "dailyItemDatas"))
    dailyItemDatas.push_back({Builtin::Int(row, "dayIndex"), Builtin::String(row, "icon"),
                              Builtin::Int(row, "count"), Builtin::String(row, "countFormat")});
}

}  // namespace BINGO
