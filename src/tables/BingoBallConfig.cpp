/*
 * Loads the ball look rows from JSON and finds one by letter column with a linear search, where
 * the first match wins.
 */
#include "tables/BingoBallConfig.h"

#include "tables/TableDiagnostics.h"

namespace BINGO {

void BingoBallConfig::LoadBuiltin(const Builtin::Json& json) {
  bingoBallConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "bingoBallConfigDatas"))
    bingoBallConfigDatas.push_back({Builtin::String(row, "name"),
                                    Builtin::Enum<BingoNumType>(row, "numType"),
                                    Builtin::String(row, "ballIcon"),
                                    Builtin::Colour(row, "textColor")});
}

BingoBallConfigData BingoBallConfig::GetBingoBallConfigData(BingoNumType type) const {
  for (const auto& row : bingoBallConfigDatas)
    if (row.numType == type) return row;
  // An unmatched column is reported but does not stop the caller, who gets a default row: column
  // B, no sprite name and fully transparent black text.
  TableDiagnostics::Error("[BingoBallConfig]Date not found! type: " +
                          std::to_string(static_cast<int>(type)));
  return {};
}

}  // namespace BINGO
