// An ad request of the game: the placement text and what to run when the ad is closed or
// fails. Callers fill Detail and the actions; the ad manager sets ADS_Type and IsShowing.
#pragma once

#include <functional>
#include <string>

#include "ads_analytics/AdsType.h"

namespace BINGO {

struct AdsData {
  std::string Detail;
  AdsType ADS_Type = AdsType::IV;
  bool IsShowing = false;
  std::function<void()> OnVideo_Completed;
  std::function<void()> OnVideo_OverTime;

  void ResetData(AdsType type) {
    ADS_Type = type;
    IsShowing = false;
    OnVideo_Completed = nullptr;
    OnVideo_OverTime = nullptr;
    Detail.clear();
  }
};

}  // namespace BINGO
