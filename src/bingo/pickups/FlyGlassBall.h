// The glass ball of the home screen: 30 seconds after it comes on screen (and 30 seconds
// after each tap or flight) it grows in and crosses the screen on one of four routes. What a
// tap grants is bound to its button by the home screen.
#pragma once

#include <string_view>
#include <vector>

#include "bingo/pickups/PickupCountdown.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class ParticleSystem;
}  // namespace Platform

namespace BINGO {

class FlyGlassBall : public Platform::Behaviour {
 public:
  static constexpr int showTime = 30;
  static constexpr float kGrowTime = 0.5f, kTappableAt = 1, kPauseTime = 0.2f, kFlightTime = 18, kHideAt = 20;
  static constexpr float kShrinkTime = 0.2f, kScale = 1.3f;

  Platform::Ptr<Platform::Button> mButton;
  Platform::Ptr<Platform::ParticleSystem> mBubbleBreakFX;
  // Routes as x, y pairs (local coordinates): route i runs from start i to end i.
  std::vector<float> startPosArray{-700, 600, 720, 600, -700, -500, 700, -500};
  std::vector<float> endPosArray{700, -500, -700, -500, 720, 600, -700, 600};
  PickupCountdown countdown;

  bool IsFlying() const { return flying_; }
  int curTime() const { return countdown.curTime; }
  int RouteCount() const;
  void Show();
  void Click();
  void Hide();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "FlyGlassBall"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void SetTappable(bool tappable);
  void StartCountdown();
  Platform::Routine Countdown();

  Platform::Sequence quence;
  Platform::RoutineHandle countdownRoutine_;
  bool flying_ = false;
};

}  // namespace BINGO
