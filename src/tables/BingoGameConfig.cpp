/*
 * Holds ticket prices per card count, filled from built-in JSON or replaced by text rows, and
 * answers price and name lookups with linear searches.
 */
#include "tables/BingoGameConfig.h"

namespace BINGO {

void BingoGameConfig::LoadBuiltin(const Builtin::Json& json) {
  bingoGameDatas.clear();
  for (const auto& row : Builtin::Member(json, "bingoGameDatas"))
    bingoGameDatas.push_back({Builtin::String(row, "name"), Builtin::Int(row, "bingoCard"),
                              Builtin::Int(row, "needCard")});
}

// The old rows go first, so empty content leaves no rows and GetNeedCard then uses its fallback
// for any count.
void BingoGameConfig::SetData(const TableRows& content) {
  bingoGameDatas.clear();
  for (const auto& row : content) {
    BingoGameData data;
    data.name = Cell(row, 0, "BingoGameConfig");
    data.bingoCard = RequireInt(row, 1, "BingoGameConfig");
    data.needCard = RequireInt(row, 2, "BingoGameConfig");
    bingoGameDatas.push_back(std::move(data));
  }
}

int BingoGameConfig::GetNeedCard(int count) const {
  for (const auto& row : bingoGameDatas)
    if (row.bingoCard == count) return row.needCard;
  // With no row for 3 cards the price is 17 * 3 = 51.
  return 17 * count;
}

int BingoGameConfig::GetIndexByName(std::string_view name) const {
  for (size_t i = 0; i < bingoGameDatas.size(); ++i)
    if (Trim(bingoGameDatas[i].name) == Trim(name)) return static_cast<int>(i);
  return -1;
}

}  // namespace BINGO
