// The prize bubbles of each day: the fixed first kind, how many, and the candidates.
#pragma once

#include <vector>

#include "basics/RewardType.h"
#include "tables/Table.h"

namespace BINGO {

class PrizeBubbleConfig : public Table {
 public:
  RewardType FixedReward = RewardType::Null;
  int NeedCount = 0;
  std::vector<RewardType> RandomRewards;

  void LoadBuiltin(const Builtin::Json& json) override {
    FixedReward = Builtin::Kind(json, "FixedReward");
    NeedCount = Builtin::Int(json, "NeedCount");
    RandomRewards = Builtin::Kinds(json, "RandomRewards");
  }
};

}  // namespace BINGO
