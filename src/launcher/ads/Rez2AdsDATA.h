// The launcher's ad request: kind, placement text and the two outcomes of the ad.
#pragma once

#include <functional>
#include <string>

namespace Rez2 {

enum class Rez2AdsType { IV = 0, RV = 1 };

struct Rez2AdsDATA {
  Rez2AdsType ADS_Type = Rez2AdsType::IV;
  std::string AdsDetail;                   // placement text, reported with the ad events
  std::function<void()> OnVideo_OverTime;  // the ad failed to display or was not loaded
  std::function<void()> OnVideo_Completed; // the ad was closed

  void ResetData(Rez2AdsType type) {
    ADS_Type = type;
    AdsDetail.clear();
    OnVideo_OverTime = nullptr;
    OnVideo_Completed = nullptr;
  }
};

}  // namespace Rez2
