// The daily sign-in prize: award sizes by step, the cash award and the candidate kinds.
#pragma once

#include <vector>

#include "basics/RewardType.h"
#include "tables/Table.h"

namespace BINGO {

class DailyPrizeConfig : public Table {
 public:
  float FristDay = 0;
  std::vector<float> threshold;
  int CashReward = 0;
  std::vector<RewardType> RandomRewards;

  void LoadBuiltin(const Builtin::Json& json) override {
    FristDay = Builtin::Float(json, "FristDay");
    threshold = Builtin::Floats(json, "threshold");
    CashReward = Builtin::Int(json, "CashReward");
    RandomRewards = Builtin::Kinds(json, "RandomRewards");
  }
};

}  // namespace BINGO
