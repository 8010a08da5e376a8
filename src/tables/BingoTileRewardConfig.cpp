/*
 * Holds amount ranges per reward kind and draws one of them by weight. Rows come from built-in
 * JSON or are rebuilt from text, where one line can yield several rows; GetRandomReward then
 * weighs only the rows of the requested kind.
 */
#include "tables/BingoTileRewardConfig.h"

#include "tables/ConvertEnum.h"
#include "tables/TableRandom.h"

namespace BINGO {

void BingoTileRewardConfig::LoadBuiltin(const Builtin::Json& json) {
  bingoTileRewardConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "bingoTileRewardConfigDatas"))
    bingoTileRewardConfigDatas.push_back({Builtin::String(row, "name"),
                                          Builtin::Kind(row, "rewardType"),
                                          Builtin::IntPair(row, "countClamp"),
                                          Builtin::Float(row, "weight")});
}

void BingoTileRewardConfig::SetData(const TableRows& content) {
  bingoTileRewardConfigDatas.clear();
  for (const auto& row : content) {
    const std::string& kindName = Cell(row, 1, "BingoTileRewardConfig");
    const auto ranges = Split(Cell(row, 3, "BingoTileRewardConfig"), '#');
    RewardType kind;
    const bool kindParsed = ConvertEnum::TryParse(kindName, kind);
    for (size_t i = 0; i < ranges.size(); ++i) {
      if (ranges[i].empty()) continue;
      // The row name is the kind's text plus the range's position: "Gold" with two ranges gives
      // "Gold0" and "Gold1". Skipped empty ranges still use up a number.
      const std::string name = kindName + std::to_string(i);
      BingoTileRewardConfigData* target = nullptr;
      // A kind repeated on a later line produces the same names, so it overwrites those rows and
      // adds no duplicates.
      for (auto& existing : bingoTileRewardConfigDatas)
        if (existing.name == name) target = &existing;
      if (!target) {
        bingoTileRewardConfigDatas.push_back({name, RewardType::Null, {}, 0});
        // Taken after the push_back, because growing the vector can move its rows.
        target = &bingoTileRewardConfigDatas.back();
      }
      // A kind that does not parse leaves a new row at Null, so draws for other kinds pass over
      // it.
      if (kindParsed) target->rewardType = kind;
      if (auto range = TryParseIntRange(ranges[i])) target->countClamp = *range;
      target->weight = 100;
    }
  }
}

BingoTileRewardConfigData BingoTileRewardConfig::GetRandomReward(RewardType type) const {
  // Filled in step with weights, so one drawn index fits both. The pointers hold because the table
  // is not changed during the call.
  std::vector<const BingoTileRewardConfigData*> rows;
  std::vector<float> weights;
  for (const auto& row : bingoTileRewardConfigDatas) {
    if (row.rewardType != type) continue;
    rows.push_back(&row);
    weights.push_back(row.weight);
  }
  const int chosen = TableRandom::PickByWeight(weights);
  return chosen < 0 ? BingoTileRewardConfigData{} : *rows[chosen];
}

int BingoTileRewardConfig::GetIdxByName(std::string_view name) const {
  for (size_t i = 0; i < bingoTileRewardConfigDatas.size(); ++i)
    if (Trim(bingoTileRewardConfigDatas[i].name) == Trim(name)) return static_cast<int>(i);
  return -1;
}

}  // namespace BINGO
