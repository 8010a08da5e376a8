/*
 * Holds the wheel's segments and picks one by weights that depend on the player's balances. Each
 * segment has steps, and the step whose bracket holds the balance of the segment's own reward kind
 * supplies the weight. The weights keep the segment order, so the drawn index leads straight back
 * to a segment. Text updates overwrite existing segments but cannot add any.
 */
#include "tables/WheelConfig.h"

#include <climits>

#include "tables/ConvertEnum.h"
#include "tables/TableError.h"
#include "tables/TableRandom.h"

namespace BINGO {

void WheelConfig::LoadBuiltin(const Builtin::Json& json) {
  wheelConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "wheelConfigDatas")) {
    WheelConfigData data{Builtin::String(row, "name"), Builtin::Kind(row, "rewardType"),
                         Builtin::String(row, "icon"), {}};
    for (const auto& step : Builtin::Member(row, "wheelConfigDataSteps"))
      data.wheelConfigDataSteps.push_back({Builtin::String(step, "step"),
                                           Builtin::Float(step, "weight"),
                                           Builtin::IntPair(step, "countClamp"),
                                           Builtin::IntPair(step, "rewardClamp")});
    wheelConfigDatas.push_back(std::move(data));
  }
}

void WheelConfig::SetData(const TableRows& content) {
  // Rows are matched by position, not by name: text row 0 renames segment 0. Extra text rows are
  // ignored, and segments beyond the text keep their values.
  for (size_t i = 0; i < content.size() && i < wheelConfigDatas.size(); ++i) {
    const TableRow& row = content[i];
    WheelConfigData& target = wheelConfigDatas[i];
    const std::string& name = Cell(row, 0, "WheelConfig");
    const std::string& kindCell = Cell(row, 1, "WheelConfig");
    const std::string& rangeCell = Cell(row, 2, "WheelConfig");
    target.name = name;
    RewardType kind;
    if (ConvertEnum::TryParse(kindCell, kind)) target.rewardType = kind;
    // One range replaces the reward range of all the segment's steps, while their weights and
    // balance brackets stay. A plain "5" counts as 5~5.
    if (auto range = TryParseIntRange(rangeCell))
      for (auto& step : target.wheelConfigDataSteps) step.rewardClamp = *range;
  }
}

// With brackets 0 to 100 and 100 to INT_MAX, a balance of 100 falls in the second, as the upper
// bound is exclusive. If brackets overlap, the first one wins. The pointer refers into the row and
// must not outlive it.
const WheelConfigDataStep* WheelConfig::StepFor(const WheelConfigData& row, float balance) {
  // An upper bound of INT_MAX is open: as a float it would round below the largest balances.
  for (const auto& step : row.wheelConfigDataSteps)
    if (static_cast<float>(step.countClamp.x) <= balance &&
        (step.countClamp.y == INT_MAX || balance < static_cast<float>(step.countClamp.y)))
      return &step;
  return nullptr;
}

float WheelConfig::WeightFor(const WheelConfigData& row, float balance) {
  const WheelConfigDataStep* step = StepFor(row, balance);
  // Weight 0 never wins, so a segment without a matching step stays out of the draw.
  return step ? step->weight : 0;
}

std::vector<float> WheelConfig::CurrentWeights(const Holdings& holdings) const {
  std::vector<float> weights;
  for (const auto& row : wheelConfigDatas)
    weights.push_back(WeightFor(row, static_cast<float>(holdings(row.rewardType))));
  return weights;
}

WheelConfigData WheelConfig::GetWheelConfigDataByWeight(const Holdings& holdings) const {
  const int chosen = TableRandom::PickByWeight(CurrentWeights(holdings));
  // When nothing can be drawn, the caller gets a default segment with no steps, not an error.
  return chosen < 0 ? WheelConfigData{} : wheelConfigDatas[chosen];
}

WheelConfigData WheelConfig::GetNormalWheelFirstReward() const {
  for (const auto& row : wheelConfigDatas)
    if (row.rewardType == RewardType::iPhone14) return row;
  return {};
}

WheelConfigData WheelConfig::GetCashWheelFirstReward() const {
  // Calling back() on an empty vector is undefined, so an empty wheel throws first.
  if (wheelConfigDatas.empty()) throw TableError("WheelConfig: the wheel has no segments");
  return wheelConfigDatas.back();
}

int WheelConfig::GetIdxByName(std::string_view name) const {
  for (size_t i = 0; i < wheelConfigDatas.size(); ++i)
    if (Trim(wheelConfigDatas[i].name) == Trim(name)) return static_cast<int>(i);
  return -1;
}

}  // namespace BINGO
