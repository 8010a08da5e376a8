/*
 * Holds named unlock amounts and looks them up by name, the first match winning. Text updates
 * replace the whole table, so they can add or drop names.
 */
#include "tables/UnlockConfig.h"

namespace BINGO {

void UnlockConfig::LoadBuiltin(const Builtin::Json& json) {
  downloadRewardDatas.clear();
  for (const auto& row : Builtin::Member(json, "downloadRewardDatas"))
    downloadRewardDatas.push_back({Builtin::String(row, "name"), Builtin::Int(row, "unlock")});
}

void UnlockConfig::SetData(const TableRows& content) {
  downloadRewardDatas.clear();
  for (const auto& row : content) {
    DownloadRewardData data{Cell(row, 0, "UnlockConfig"), RequireInt(row, 1, "UnlockConfig")};
    downloadRewardDatas.push_back(std::move(data));
  }
}

// Amounts are stored in whole units: an unlock of 5 returns 500.
int UnlockConfig::GetUnlockCount(std::string_view name) const {
  for (const auto& row : downloadRewardDatas)
    if (Trim(row.name) == Trim(name)) return row.unlock * 100;
  return 0;
}

}  // namespace BINGO
