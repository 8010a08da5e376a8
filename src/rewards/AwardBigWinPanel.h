// The big-win pop-up of a box reward: the reward with its amount, a cash progress bar
// towards the next cash-out, and a claim button that grants it (twice over with the box
// guide of the player's first box).
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class AwardBigWinPanel : public Panel {
 public:
  Platform::Ptr<Platform::Image> mAwardImage;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Button> mClaimButton;
  Platform::Ptr<Platform::Text> mClaimText;
  Platform::Ptr<V_Module::Progress> mProgress;
  Platform::Ptr<Platform::Text> mProgressText;
  Platform::Ptr<Platform::Animator> mCashCardAnimator;  // bool "CashCardShow"
  Platform::Ptr<Platform::ParticleSystem> mFX;
  Platform::Ptr<Platform::GameObject> mGuideArrow;

  static constexpr std::string_view kProgressFormat = "Go to cash out <color=#FAF267><size=45>${0}</size></color>";
  static constexpr float kClaimYGuide = -633, kProgressYGuide = -746;
  static constexpr float kClaimY = -600, kProgressY = -713;
  static constexpr int kIcons = 5;

  static inline RewardType rewardType = RewardType::Null;
  static inline float rewardCount = 0;
  static inline bool isShowBoxGuide = false;

  static void InitPanel(RewardType type, float count, bool showBoxGuide);
  // What a claim grants: the count, doubled with the box guide.
  static float ClaimCount() { return isShowBoxGuide ? 2 * rewardCount : rewardCount; }

  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::AwardBigWinPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void ShowReward();
  void ShowCashProgress();
  void OnClaim();
  Platform::Vector2 awardSize_;
  bool claimed_ = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() {
    rewardType = RewardType::Null;
    rewardCount = 0;
    isShowBoxGuide = false;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
