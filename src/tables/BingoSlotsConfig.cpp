/*
 * Holds the slot machine's result rows and chooses one from the number of plays. LoadBuiltin
 * creates the rows; SetData only adjusts existing ones, so it has no effect before a load.
 */
#include "tables/BingoSlotsConfig.h"

#include "tables/ConvertEnum.h"
#include "tables/TableRandom.h"

namespace BINGO {

void BingoSlotsConfig::LoadBuiltin(const Builtin::Json& json) {
  bingoSlotsConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "bingoSlotsConfigDatas"))
    bingoSlotsConfigDatas.push_back({Builtin::String(row, "name"), Builtin::Kind(row, "rewardType"),
                                     Builtin::IntPair(row, "countClamp"),
                                     Builtin::Float(row, "weight")});
}

void BingoSlotsConfig::SetData(const TableRows& content) {
  // The table size limits how many text rows are read, but the row to change is found by name, so
  // the two orders may differ.
  for (size_t i = 0; i < content.size() && i < bingoSlotsConfigDatas.size(); ++i) {
    const TableRow& row = content[i];
    const std::string& name = Cell(row, 1, "BingoSlotsConfig");
    const std::string& kindCell = Cell(row, 2, "BingoSlotsConfig");
    const std::string& rangeCell = Cell(row, 3, "BingoSlotsConfig");
    const std::string& weightCell = Cell(row, 4, "BingoSlotsConfig");
    // A range cell without '~' skips the whole text row, its weight and kind included.
    if (Split(rangeCell, '~').size() < 2) continue;
    const int index = GetDataByName(name);
    if (index < 0) continue;
    BingoSlotsConfigData& target = bingoSlotsConfigDatas[index];
    // Range, weight and kind are applied independently; one that does not parse keeps its old
    // value.
    if (auto range = TryParseIntRange(rangeCell, false)) target.countClamp = *range;
    if (auto weight = TryParseFloat(weightCell)) target.weight = *weight;
    RewardType kind;
    if (ConvertEnum::TryParse(kindCell, kind)) target.rewardType = kind;
  }
}

BingoSlotsConfigData BingoSlotsConfig::RewardForPlays(int plays) const {
  // Play 2 gives "Cash2", play 10 still gives "Cash", and play 11 is the first weighted draw.
  if (plays > 10) {
    std::vector<float> weights;
    // Weights are added in row order, so the drawn position is also the row index.
    for (const auto& row : bingoSlotsConfigDatas) weights.push_back(row.weight);
    const int chosen = TableRandom::PickByWeight(weights);
    return chosen < 0 ? BingoSlotsConfigData{} : bingoSlotsConfigDatas[chosen];
  }
  const std::string_view wanted = plays == 2 ? "Cash2" : "Cash";
  for (const auto& row : bingoSlotsConfigDatas)
    if (row.name == wanted) return row;
  return {};
}

int BingoSlotsConfig::GetDataByName(std::string_view name) const {
  for (size_t i = 0; i < bingoSlotsConfigDatas.size(); ++i)
    if (Trim(bingoSlotsConfigDatas[i].name) == Trim(name)) return static_cast<int>(i);
  return -1;
}

}  // namespace BINGO
