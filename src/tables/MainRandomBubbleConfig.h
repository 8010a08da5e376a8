// The random reward bubbles of the home screen: kinds, amount ranges and weight steps.
#pragma once

#include <string>
#include <vector>

#include "basics/RewardType.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct RandomBubbleConfigCountStep {
  std::string step;
  FloatPair stepClamp;
  float weight = 0;
};

struct RandomBubbleData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  FloatPair rewardCount;
  int max = 0;
  std::vector<RandomBubbleConfigCountStep> WeightSteps;
};

class MainRandomBubbleConfig : public Table, public ISetData {
 public:
  std::vector<RandomBubbleData> RandomBubbleConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Each text row: the row named cell 1 takes the range of cell 3 and the kind of cell 1.
  void SetData(const TableRows& content) override;
  std::vector<RandomBubbleData> GetAllData() const { return RandomBubbleConfigDatas; }
  RandomBubbleData GetMainRandomBubbleData(RewardType rewardType) const;
};

}  // namespace BINGO
