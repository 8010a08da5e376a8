// The wheel after a round once the prize feature is downloaded: the normal wheel table, its
// own free spin, and a first spin that lands on the iPhone 14 segment.
#pragma once

#include "minigames/FullWheelPanel.h"

namespace BINGO {

class NormalWheelPanel : public FullWheelPanel {
 public:
  static constexpr std::string_view kSpinAd = "普通轮盘奖励领取";
  static constexpr std::string_view kNextIV = "普通轮盘Next播插屏";

  std::string_view TypeName() const override { return "NormalWheelPanel"; }

 protected:
  const WheelConfig& Table() const override;
  bool FreeSpinAvailable() const override;
  void UseFreeSpin() override;
  bool FirstRewardDue() const override;
  void UseFirstReward() override;
  int FirstRewardRow(const std::vector<WheelConfigData>& rows) const override;
  std::string_view SpinPlacement() const override { return kSpinAd; }
  std::string_view NextPlacement() const override { return kNextIV; }
  float AmountShowDelay() const override { return 0; }
};

}  // namespace BINGO
