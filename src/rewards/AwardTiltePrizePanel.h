// The prize-puzzle pop-up: a won piece of a real-product prize, with the buttons of where it
// came from (draw again, double it, claim it with or without an ad).
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class AwardTiltePrizePanel : public Panel {
 public:
  Platform::Ptr<Platform::Image> mAwardImage;
  Platform::Ptr<Platform::Image> mPrizeImage;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Button> mClaimButton;      // the plain claim button
  Platform::Ptr<Platform::Button> mTextClaimButton;  // the text-style claim button
  Platform::Ptr<Platform::Button> mDrawAgainButton;
  Platform::Ptr<Platform::Button> mDoubleButton;
  Platform::Ptr<Platform::GameObject> mClaimADGroup;
  Platform::Ptr<Platform::Button> mClaimADButton;
  Platform::Ptr<Platform::Button> mNoThanksButton;
  Platform::Ptr<Platform::ParticleSystem> mFX;
  float delayShowTime = 1.5f;

  static constexpr std::string_view kDrawAgainAd = "点击‘Darw Again’";
  static constexpr std::string_view kDoubleAd = "碎片气泡翻倍领取";
  static constexpr std::string_view kClaimAd = "主页随机气泡";

  static inline RewardType rewardType = RewardType::Null;
  static inline float rewardCount = 0;
  static inline PrizeGetPos getPos = PrizeGetPos::Draw;
  // Starts a new draw in the prize panel after "draw again" (set by the prize panel).
  static inline std::function<void()> OnDrawAgain;

  // A LuckyPuzzle is turned into a concrete lucky prize at once.
  static void InitPanel(RewardType type, float count, PrizeGetPos pos);

  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::AwardTiltePrizePanel; }
  void Fields(Platform::FieldVisitor& v) override;

  void ClaimReward();

 private:
  void SetButtons();
  void OnDrawAgainButton();
  void OnDoubleButton();
  void OnClaimADButton();
  Platform::Vector2 awardSize_, prizeSize_;
  bool claimed_ = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() {
    rewardType = RewardType::Null;
    rewardCount = 0;
    getPos = PrizeGetPos::Draw;
    OnDrawAgain = nullptr;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
