// Reward kinds with their draw weights, limits and amount steps.
#pragma once

#include <string>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Table.h"

namespace BINGO {

struct RewardConfigCountStep {
  std::string step;
  FloatPair stepClamp;
  std::vector<float> rewardCountList;
};

struct RewardConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  float weight = 0;
  int max = 0;
  std::vector<RewardConfigCountStep> rewardConfigCountSteps;
};

class RewardConfig : public Table {
 public:
  std::vector<RewardConfigData> rewardConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  RewardConfigData GetRewardConfigData(RewardType type) const;
  // The third step's bracket of the kind's row, read from the live holder's table. Throws
  // TableError when the row is missing or has fewer than three steps.
  static FloatPair GetStepClamp_3(RewardType type);
  // The first amount of the first step of the BingoCard row, truncated (0 without one).
  int GetBingoCardReward() const;
};

}  // namespace BINGO
