// The free reward offered by the menu bar before cash-out is downloaded: a fixed amount of
// coins or cash for watching a rewarded video.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace BINGO {

class FreeRewardPanel : public Panel {
 public:
  static constexpr int GOLD_REWARD = 5000;  // coins
  static constexpr int CASH_REWARD = 1000;  // cents
  static constexpr std::string_view CASH = "CASH";
  static constexpr std::string_view GOLD = "COINS";

  Platform::Ptr<Platform::Text> mTitleText;
  Platform::Ptr<Platform::Text> mTipText;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Image> mIconImage;
  Platform::Ptr<Platform::Button> mClaimButton;
  Platform::Ptr<Platform::Button> mCloseButton;
  std::shared_ptr<Platform::Sprite> mGoldSprite;
  std::shared_ptr<Platform::Sprite> mCashSprite;

  // true: the cash offer; false: the coin offer.
  static void SetIsState(bool state) { IsCash = state; }
  static bool IsCashState() { return IsCash; }
  // Icons that fly for each offer (the amount in dollars or coins, kept within 1 ... 30).
  static int IconCount(bool cash);

  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::FreeRewardPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnClaim();
  static inline bool IsCash = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() { IsCash = false; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
