// The wheel every third to sixth round (by the player's cash): the cash wheel table, its own
// free spin, and a first spin that lands on the table's last segment. The amount won shows
// on its segment a second after the spin starts.
#pragma once

#include "minigames/FullWheelPanel.h"

namespace BINGO {

class CashWheelPanel : public FullWheelPanel {
 public:
  static constexpr std::string_view kSpinAd = "现金轮盘奖励领取";
  static constexpr std::string_view kNextIV = "现金轮盘Next播插屏";
  static constexpr float kAmountDelay = 1;

  std::string_view TypeName() const override { return "CashWheelPanel"; }

 protected:
  const WheelConfig& Table() const override;
  bool FreeSpinAvailable() const override;
  void UseFreeSpin() override;
  bool FirstRewardDue() const override;
  void UseFirstReward() override;
  int FirstRewardRow(const std::vector<WheelConfigData>& rows) const override;
  std::string_view SpinPlacement() const override { return kSpinAd; }
  std::string_view NextPlacement() const override { return kNextIV; }
  float AmountShowDelay() const override { return kAmountDelay; }
};

}  // namespace BINGO
