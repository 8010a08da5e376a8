// The flying box of the home screen: grows in, drifts down the screen along a curve for 20
// seconds and, when tapped, opens a reward box through the home screen. It comes back 20
// seconds after it has gone.
#pragma once

#include <string_view>
#include <vector>

#include "bingo/pickups/PickupCountdown.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "platform/system/Random.h"

namespace Platform {
class Button;
}

namespace BINGO {

class FlyBox : public Platform::Behaviour {
 public:
  static constexpr int showTime = 20;
  static constexpr float kGrowTime = 0.5f, kPauseTime = 0.2f, kFlightTime = 19.5f, kHideAt = 20;
  static constexpr float kShrinkTime = 0.2f, kOpenShrinkDelay = 0.7f;

  std::vector<Platform::Ptr<Platform::GameObject>> m_Box;  // 0 closed, 1 open
  Platform::Ptr<Platform::Button> mButton;
  Platform::Ptr<Platform::GameObject> mHomeRect;  // the home screen; its height shapes the path
  float originX = -420;
  Platform::Vector2 initialPosition;
  std::vector<Platform::Vector2> movePaths;
  PickupCountdown countdown;

  // Four points zig-zagging down a screen of height h; negates originX and reverses the
  // order each with probability 1/2.
  static std::vector<Platform::Vector2> MakePath(float& originX, float h, Platform::RandomGenerator& rng);

  bool IsFlying() const { return flying_; }
  int curTime() const { return countdown.curTime; }
  void Show();
  void Click();
  void Hide();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "FlyBox"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void ShowLook(int index);
  void SetTappable(bool tappable);
  void StartCountdown();
  Platform::Routine Countdown();

  Platform::Sequence quence;
  Platform::RoutineHandle countdownRoutine_;
  bool started_ = false;
  bool flying_ = false;
};

}  // namespace BINGO
