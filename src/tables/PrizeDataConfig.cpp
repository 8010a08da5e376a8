/*
 * Loads the prize rows and jackpot sets from JSON, replacing both lists, and looks prizes up by
 * kind.
 */
#include "tables/PrizeDataConfig.h"

#include "tables/TableDiagnostics.h"

namespace BINGO {

void PrizeDataConfig::LoadBuiltin(const Builtin::Json& json) {
  prizeItemDatas.clear();
  jackpotDatas.clear();
  for (const auto& row : Builtin::Member(json, "prizeItemDatas"))
    prizeItemDatas.push_back({Builtin::String(row, "name"), Builtin::Kind(row, "itemType"),
                              Builtin::String(row, "sprite"), Builtin::String(row, "detail"),
                              Builtin::Float(row, "weight"), Builtin::Float(row, "max"),
                              Builtin::Float(row, "all")});
  for (const auto& row : Builtin::Member(json, "jackpotDatas"))
    jackpotDatas.push_back({Builtin::Kinds(row, "Jackpots")});
}

// The first matching row wins. The sprite, detail and weight getters go through here, so for a
// kind without a row they report an error and return an empty text or 0.
PrizeItemData PrizeDataConfig::GetPrizeItemData(RewardType type) const {
  for (const auto& row : prizeItemDatas)
    if (row.itemType == type) return row;
  TableDiagnostics::Error("[RewardConfig]Data not found!");
  return {};
}

}  // namespace BINGO
