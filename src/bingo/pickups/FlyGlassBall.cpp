/*
 * Alternates between a countdown and one straight flight along a randomly chosen route. Show
 * starts the flight, Click or Hide ends it, and StartCountdown leads back to Show through the
 * coroutine. Each enabling starts a full countdown, whatever was left of the last one.
 */
#include "bingo/pickups/FlyGlassBall.h"

#include <algorithm>

#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"

namespace BINGO {

using Platform::Ease;
using Platform::Vector2;
namespace Wait = Platform::Wait;

void FlyGlassBall::Fields(Platform::FieldVisitor& v) {
  v.Field("mButton", mButton);
  v.Field("mBubbleBreakFX", mBubbleBreakFX);
  v.Field("startPosArray", startPosArray);
  v.Field("endPosArray", endPosArray);
}

int FlyGlassBall::RouteCount() const {
  // The shorter array sets the limit: eight floats in both give four routes, and a value without
  // its partner is ignored.
  return static_cast<int>(std::min(startPosArray.size(), endPosArray.size()) / 2);
}

void FlyGlassBall::Awake() {
  if (mButton) mButton->onClick.AddListener([this] { Click(); });
}

void FlyGlassBall::OnEnable() {
  transform().localScale = {0, 0};
  flying_ = false;
  SetTappable(false);
  StartCountdown();
}

void FlyGlassBall::OnDisable() {
  quence.Kill();
  Platform::Tween::Kill(gameObject());
  flying_ = false;
}

void FlyGlassBall::SetTappable(bool tappable) {
  if (mButton) mButton->interactable = tappable;
}

void FlyGlassBall::Show() {
  countdown.running = false;
  quence.Kill();
  Platform::Tween::Kill(gameObject());
  auto& t = transform();
  t.localScale = {0, 0};
  SetTappable(false);
  const int routes = RouteCount();
  // The countdown is already stopped here, so without routes the ball stays at scale 0.
  if (routes == 0) return;  // nothing to fly along
  flying_ = true;
  const int i = Platform::Random::Range(0, routes);
  // With the default arrays, i = 1 reads elements 2 and 3: from (720, 600) to (-700, -500).
  t.anchoredPosition = {startPosArray[2 * i], startPosArray[2 * i + 1]};
  const Vector2 end{endPosArray[2 * i], endPosArray[2 * i + 1]};
  quence = Platform::Sequence::Create();
  // The flight starts at 0.7 s and ends at 18.7 s, so the ball rests at its end point, still
  // tappable, until Hide at 20 s.
  quence.Append(Platform::DOScale(t, Vector2{kScale, kScale}, kGrowTime).SetEase(Ease::OutBack))
      .InsertCallback(kTappableAt, [this] { SetTappable(true); })
      .AppendInterval(kPauseTime)
      .Append(Platform::DOAnchorPos(t, end, kFlightTime).SetEase(Ease::Linear))
      .InsertCallback(kHideAt, [this] { Hide(); });
  quence.SetTarget(gameObject());
}

void FlyGlassBall::Click() {
  if (!flying_) return;
  // Halts the ball where it was tapped and keeps the Hide callback from firing later.
  quence.Pause();
  SetTappable(false);
  Platform::DOScale(transform(), 0.f, kShrinkTime).SetEase(Ease::InBack);
  if (mBubbleBreakFX) {
    mBubbleBreakFX->transform().SetPosition(transform().position());
    mBubbleBreakFX->Play();
  }
  StartCountdown();
}

void FlyGlassBall::Hide() {
  SetTappable(false);
  quence.Kill();
  Platform::DOScale(transform(), 0.f, kShrinkTime);
  StartCountdown();
}

void FlyGlassBall::StartCountdown() {
  flying_ = false;
  countdown.Start(showTime);
  // Dropping the previous coroutine keeps the countdown at one tick a second.
  countdownRoutine_.Stop();
  if (isActiveAndEnabled()) countdownRoutine_ = StartCoroutine(Countdown());
}

Platform::Routine FlyGlassBall::Countdown() {
  while (countdown.running) {
    co_await Wait::Seconds(1);
    if (countdown.Tick()) Show();
  }
}

}  // namespace BINGO
