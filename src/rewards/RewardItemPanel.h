// The generic reward pop-up: one reward, claimed at once or through a rewarded ad, with a
// late no-thanks button; one-shot listeners hear whether it was claimed when it hides.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

class RewardItemPanel : public Panel {
 public:
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::GameObject> mVideoBadge;
  Platform::Ptr<Platform::Button> mClaimButton;
  Platform::Ptr<Platform::Button> mNoThanksButton;
  Platform::Ptr<Platform::ParticleSystem> mFX;

  static constexpr float kIconBox = 325;
  static constexpr float kNoThanksDelay = 2;
  static constexpr int kIcons = 10;

  static inline RewardType rewardType = RewardType::Null;
  static inline float rewardCount = 0;
  static inline std::string ad;  // rewarded-ad placement; empty: no ad
  static inline bool hideNoThxBtn = false;

  static void InitPanel(RewardType type, float count, std::string adPlacement, bool hideNoThanks);
  static void AddLoadCompletedEvent(std::function<void(bool)> listener);

  bool IsClaimed() const { return isClaim; }

  void OnEnable() override;
  void OnDisable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::RewardItemPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnClaim();
  void Grant();
  void OnNoThanks();
  bool isClaim = false;
  static inline std::vector<std::function<void(bool)>> onLoadCompleted_;
  // Back to the start on Application::Reset(): no ad, the no-thanks button shown, no listener.
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
