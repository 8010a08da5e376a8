/*
 * Loads the bubble rows from JSON, lets table texts adjust them in place, and looks them up by
 * kind. Texts can only change rows that LoadBuiltin has already supplied; they add and remove
 * none.
 */
#include "tables/MainRandomBubbleConfig.h"

#include "tables/ConvertEnum.h"
#include "tables/TableDiagnostics.h"

namespace BINGO {

void MainRandomBubbleConfig::LoadBuiltin(const Builtin::Json& json) {
  RandomBubbleConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "RandomBubbleConfigDatas")) {
    RandomBubbleData data{Builtin::String(row, "name"), Builtin::Kind(row, "rewardType"),
                          Builtin::Floats2(row, "rewardCount"), Builtin::Int(row, "max"), {}};
    for (const auto& step : Builtin::Member(row, "WeightSteps"))
      data.WeightSteps.push_back({Builtin::String(step, "step"), Builtin::Floats2(step, "stepClamp"),
                                  Builtin::Float(step, "weight")});
    RandomBubbleConfigDatas.push_back(std::move(data));
  }
}

void MainRandomBubbleConfig::SetData(const TableRows& content) {
  for (const auto& row : content) {
    const std::string& name = Cell(row, 1, "MainRandomBubbleConfig");
    const auto range = TryParseFloatRange(Cell(row, 3, "MainRandomBubbleConfig"));
    // A row whose range does not parse is skipped whole, so its kind is not updated either.
    if (!range) continue;
    for (auto& data : RandomBubbleConfigDatas) {
      if (data.name != name) continue;
      data.rewardCount = *range;
      RewardType kind;
      // A row name that is no known kind still takes the new range but keeps its rewardType.
      if (ConvertEnum::TryParse(name, kind)) data.rewardType = kind;
      break;
    }
  }
}

// Returns a copy of the first row of the kind; when none matches, an error is reported and the
// record is empty, with kind Null.
RandomBubbleData MainRandomBubbleConfig::GetMainRandomBubbleData(RewardType rewardType) const {
  for (const auto& row : RandomBubbleConfigDatas)
    if (row.rewardType == rewardType) return row;
  TableDiagnostics::Error("[MainRandomBubbleConfig]Data not found!");
  return {};
}

}  // namespace BINGO
