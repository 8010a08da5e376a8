/*
 * Loads the extra bonus rows from JSON and looks one up by card count and reward kind together.
 */
#include "tables/BingoExtraBonusConfig.h"

#include "tables/TableDiagnostics.h"

namespace BINGO {

void BingoExtraBonusConfig::LoadBuiltin(const Builtin::Json& json) {
  bingoExtraBonusConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "bingoExtraBonusConfigDatas"))
    bingoExtraBonusConfigDatas.push_back(
        {Builtin::String(row, "name"), Builtin::Int(row, "boardCount"),
         Builtin::Enum<BingoExtraRewardType>(row, "bingoExtraRewardType"),
         Builtin::Int(row, "count"), Builtin::Int(row, "decrement")});
}

// Both keys must match and the first such row wins. A miss is reported and yields a default row,
// recognisable by its Null kind and zero counts.
BingoExtraBonusConfigData BingoExtraBonusConfig::GetBingoExtraBonus(
    int boardCount, BingoExtraRewardType type) const {
  for (const auto& row : bingoExtraBonusConfigDatas)
    if (row.boardCount == boardCount && row.bingoExtraRewardType == type) return row;
  TableDiagnostics::Error("Data not found! boardCount:" + std::to_string(boardCount) +
                          "  type: " + std::to_string(static_cast<int>(type)));
  return {};
}

}  // namespace BINGO
