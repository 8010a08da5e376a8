// The reward-box pop-up: the box opens through a rewarded ad with the caller's placement and
// hands its reward to the big-win pop-up; "no thanks" leaves it shut. A one-shot listener
// hears whether it was claimed when the panel hides.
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
class ParticleSystem;
}  // namespace Platform

namespace BINGO {

class BoxPanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mClaimButton;
  Platform::Ptr<Platform::Button> mNoThanksButton;
  Platform::Ptr<Platform::ParticleSystem> mLightFX;
  Platform::Ptr<Platform::ParticleSystem> mOpenStarFX;
  Platform::Ptr<Platform::ParticleSystem> mCrashLandFX;

  static constexpr float kNoThanksDelay = 2;

  static inline RewardType rewardType = RewardType::Null;
  static inline float rewardCount = 0;
  static inline std::string ads;

  static void InitPanel(RewardType type, float count, std::string adPlacement);
  static void AddLoadCompletedEvent(std::function<void(bool)> listener);

  struct Reward {
    RewardType type = RewardType::Null;
    int amount = 0;
  };
  // A box opened outside a round: a row of the day's first rewards while `firstOfDay`, else of
  // the whole box table, and an amount in the row's range; kind Null when no row fits the player.
  static Reward DrawReward(bool firstOfDay);

  bool IsClaim() const { return isClaim; }

  BoxPanel();
  void OnEnable() override;
  void OnDisable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::BoxPanel; }
  void Fields(Platform::FieldVisitor& v) override;

  // Called by the box animation.
  void ShowBoxCrashLand();
  void ShowBoxOpenFX();
  void ShowLightFX();
  void HideLightFX();

 private:
  void OnClaim();
  void OnNoThanks();
  bool isClaim = false;
  static inline std::vector<std::function<void(bool)>> OnLoadCompleted;
  // Back to the first values on Application::Reset().
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
