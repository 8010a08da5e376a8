// The daily sign-in prize pop-up: today's pending prize piece, claimable once a day.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace BINGO {

class AwardDailyPrizePanel : public Panel {
 public:
  Platform::Ptr<Platform::Image> mAwardImage;
  Platform::Ptr<Platform::Image> mPrizeImage;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Text> mInfoText;
  Platform::Ptr<Platform::Button> mClaimButton;
  Platform::Ptr<Platform::Button> mCloseButton;
  Platform::Ptr<Platform::GameObject> mNotClaimable;

  static constexpr int kIcons = 10;

  // The prize on show: the first pending daily prize, in pieces.
  RewardType prizeType = RewardType::Null;
  float prizeCount = 0;

  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::AwardDailyPrizePanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnClaim();
  Platform::Vector2 awardSize_, prizeSize_;
};

}  // namespace BINGO
