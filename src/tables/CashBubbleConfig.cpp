/*
 * Holds the amount ranges of cash bubbles. LoadBuiltin creates the rows, and SetData later changes
 * only the ranges of rows it finds by exact name.
 */
#include "tables/CashBubbleConfig.h"

#include "tables/TableError.h"

namespace BINGO {

void CashBubbleConfig::LoadBuiltin(const Builtin::Json& json) {
  configs.clear();
  for (const auto& row : Builtin::Member(json, "configs")) {
    CashButtleData data(Builtin::String(row, "name"), Builtin::IntPair(row, "Clamp"));
    // The constructor has already set Cash; the JSON kind replaces it.
    data.RewardType = Builtin::Kind(row, "RewardType");
    configs.push_back(std::move(data));
  }
}

void CashBubbleConfig::SetData(const TableRows& content) {
  for (size_t i = 0; i < content.size() && i < configs.size(); ++i) {
    const std::string& name = Cell(content[i], 0, "CashBubbleConfig");
    const auto range = TryParseIntRange(Cell(content[i], 2, "CashBubbleConfig"), false);
    // A range that does not parse leaves the named row unchanged.
    if (!range) continue;
    for (auto& row : configs) {
      if (row.name != name) continue;
      row.Clamp = *range;
      // With duplicate names only the first row is updated.
      break;
    }
  }
}

Vector2Int CashBubbleConfig::GetFirstClamp() const {
  if (configs.empty()) throw TableError("CashBubbleConfig: GetFirstClamp needs at least one row");
  return configs.front().Clamp;
}

}  // namespace BINGO
