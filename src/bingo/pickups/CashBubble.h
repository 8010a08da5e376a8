// The cash bubble: shows up for `showDuration` seconds every `recycleDuration` seconds once
// the tutorial round is over, and pays its cash after a rewarded ad. The first bubble of a
// day carries the daily bonus.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/system/Random.h"
#include "tables/TableTypes.h"

namespace Platform {
class Animator;
class Button;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class CashBubble : public Platform::Behaviour {
 public:
  static constexpr int kDailyBonus = 400;  // cents
  static constexpr const char* kAdPlacement = "现金气泡领取";

  Platform::Ptr<Platform::Button> mClickButton;
  Platform::Ptr<Platform::Text> mCount;
  Platform::Ptr<Platform::Animator> mAnimator;  // triggers "ShowBubble1", "HideBubble"
  Platform::Ptr<Platform::ParticleSystem> mBubbleBreakFX;
  float recycleDuration = 120;
  float showDuration = 40;
  bool isClicked = false;
  int rewardCount = 0;  // cents

  // A uniform amount in [x, y) of the range, plus the daily bonus.
  static int ChooseAmount(Vector2Int range, bool dailyBonus, Platform::RandomGenerator& rng);

  bool IsShowing() const { return showing_; }
  // The tap: asks for the rewarded ad; the cash is paid when it completes.
  void OnClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "CashBubble"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine BubbleSequence();
  bool Show();
  void Claim(int amount);

  bool showing_ = false;
};

}  // namespace BINGO
