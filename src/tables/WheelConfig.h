// Segments of a wheel, each with balance brackets that set its weight and amount range.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Holdings.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct WheelConfigDataStep {
  std::string step;
  float weight = 0;
  Vector2Int countClamp;   // the bracket: x <= balance < y
  Vector2Int rewardClamp;  // the amount range paid in it
};

struct WheelConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  std::string icon;
  std::vector<WheelConfigDataStep> wheelConfigDataSteps;
};

class WheelConfig : public Table, public ISetData {
 public:
  std::vector<WheelConfigData> wheelConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // By position: text row i sets row i's name, kind (cell 1) and every step's amount range
  // (cell 2); text rows beyond the last segment are ignored.
  void SetData(const TableRows& content) override;

  std::vector<WheelConfigData> GetWheelConfigDatas() const { return wheelConfigDatas; }
  // The weight each segment has for the player's balance of its kind (0 outside every bracket).
  std::vector<float> CurrentWeights(const Holdings& holdings) const;
  WheelConfigData GetWheelConfigDataByWeight(const Holdings& holdings) const;
  WheelConfigData GetNormalWheelFirstReward() const;
  // Throws TableError on an empty table.
  WheelConfigData GetCashWheelFirstReward() const;
  int GetIdxByName(std::string_view name) const;

  // The first bracket of `row` that holds `balance`, or null; an upper bound of INT_MAX is open.
  static const WheelConfigDataStep* StepFor(const WheelConfigData& row, float balance);
  // The weight of that bracket; 0 outside every bracket.
  static float WeightFor(const WheelConfigData& row, float balance);
};

}  // namespace BINGO
