// Prize-draw state: the jackpot ring, today's prize bubbles and the pending daily prize.
#pragma once

#include <vector>

#include "core/save/ISaveData.h"
#include "basics/RewardType.h"

namespace BINGO {

class ItemData_Prize : public ISaveData {
 public:
  struct Jackpot {
    bool HasClaimed = false;
    RewardType rewardType = RewardType::Null;
    int AwardCount = 0;  // tenths of a piece

    template <class V>
    void VisitFields(V& v) {
      v("HasClaimed", HasClaimed);
      v("rewardType", rewardType);
      v("AwardCount", AwardCount);
    }
    bool operator==(const Jackpot&) const = default;
  };

  std::vector<Jackpot> RealJackpotData;
  std::vector<Jackpot> RealBubbleData;
  std::vector<Jackpot> DaliyPrizeData;

  void InitData() override { *this = ItemData_Prize(); }

  template <class V>
  void VisitFields(V& v) {
    v("RealJackpotData", RealJackpotData);
    v("RealBubbleData", RealBubbleData);
    v("DaliyPrizeData", DaliyPrizeData);
  }
};

}  // namespace BINGO
