/*
 * Steps one tween along its timeline and ends it. Advance spends the delay and passes the
 * remaining time to Goto, which captures start values, applies finished loops and then the current
 * one, and fires callbacks. Since a callback may kill the tween, killed_ is checked again after
 * callbacks before going on. Kill ends with onKill, Drop without callbacks.
 */
#include "platform/anim/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Guard.h"

namespace Platform {

void TweenCore::SetTarget(const Object* target, const Object* owner) {
  hasTarget_ = target != nullptr;
  target_ = target;
  targetOwner_ = owner;
  // The shared life record can be asked about the target even after the object itself is gone.
  targetLife_ = target ? target->Life() : nullptr;
}

bool TweenCore::IsTarget(const Object* object) const {
  // A destroyed target never matches, as its address may since belong to another object.
  if (!hasTarget_ || !object || TargetGone()) return false;
  return target_ == object || targetOwner_ == object;
}

void TweenCore::Fire(const std::function<void()>& callback, std::string_view name) {
  if (!callback) return;
  // A callback may kill its own tween, which clears the callbacks: run a copy.
  auto copy = callback;
  Guarded(target(), name, copy);
}

// The lower bound also keeps Goto from dividing by zero.
float TweenCore::LoopDuration() const { return std::max(duration, kMinDuration); }

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(LoopDuration()) * std::max(loops, 1);
}

float TweenCore::EaseValue(float t) const {
  if (customEase) return customEase(t);
  return Easing::Evaluate(ease, t, overshootOrAmplitude, period);
}

void TweenCore::ApplyAt(float t, int loop) {
  // Odd loops mirror the time before easing, so they retrace the same curve: t 0.25 in loop 1 is
  // eased as 0.75.
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  Apply(EaseValue(backwards ? 1 - t : t), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::Capture() {
  if (captured_ || killed_ || TargetGone()) return;
  captured_ = true;
  OnCapture();
}

void TweenCore::Goto(double pos) {
  if (killed_) return;
  if (TargetGone()) {
    Drop();
    return;
  }
  Capture();
  if (!started_) {
    started_ = true;
    Fire(onStart, "onStart of a tween");
    if (killed_) return;
  }
  const double d = LoopDuration();
  const bool endless = loops < 0;
  const int count = std::max(loops, 1);
  const double full = FullDuration();
  pos = std::clamp(pos, 0.0, full);
  // At the end the count is taken as it is, so rounding in the division cannot lose the last loop.
  const int loop = endless || pos < full ? static_cast<int>(std::floor(pos / d)) : count;
  // A long frame can pass several loops. With 3 loops of 0.5 s and pos 1.2, loops 0 and 1 are each
  // applied at their end, then loop 2 at 0.4. Moving backwards skips this and fires no step
  // callbacks.
  while (completedLoops_ < loop) {
    ApplyAt(1, completedLoops_);
    ++completedLoops_;
    Fire(onStepComplete, "onStepComplete of a tween");
    if (killed_) return;
  }
  completedLoops_ = loop;
  position_ = pos;
  if (endless || loop < count) ApplyAt(static_cast<float>((pos - loop * d) / d), loop);
  Fire(onUpdate, "onUpdate of a tween");
  if (killed_) return;
  if (!endless && pos >= full) {
    if (!completed_) {
      completed_ = true;
      Fire(onComplete, "onComplete of a tween");
    }
  } else {
    completed_ = false;
  }
}

void TweenCore::Advance(double dt) {
  if (killed_ || paused || parent) return;
  if (delayElapsed_ < delay) {
    delayElapsed_ += static_cast<float>(dt);
    if (delayElapsed_ < delay) return;
    // Time beyond the delay is not lost: delay 0.5, elapsed 0.48 and a frame of 0.05 leave 0.03
    // for the tween.
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  Goto(position_ + dt);
  if (completed_ && !killed_) Kill(false);
}

void TweenCore::Restart() {
  if (killed_) return;
  delayElapsed_ = 0;
  paused = false;
  OnRewind();
  // Puts the start value back at once, before the delay runs again; without a capture there is
  // none to restore. onStart does not fire a second time.
  if (captured_) Goto(0);
  completedLoops_ = 0;
  position_ = 0;
  completed_ = false;
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete && !TargetGone()) {
    if (loops < 0) {
      // An endless tween completes at the end of the loop it is in.
      Goto(position_);
      if (killed_) return;
      ApplyAt(1, completedLoops_);
      if (!killed_) Fire(onComplete, "onComplete of a tween");
    } else {
      Goto(FullDuration());
    }
    if (killed_) return;
  }
  // Set before the callbacks, so a Kill from inside onKill returns at once.
  killed_ = true;
  OnKilled(false);
  Fire(onKill, "onKill of a tween");
  ClearCallbacks();
}

void TweenCore::Drop() {
  if (killed_) return;
  killed_ = true;
  OnKilled(true);
  ClearCallbacks();
}

void TweenCore::ClearCallbacks() {
  // Callbacks often hold the tween's own handle; letting go of them breaks the cycle.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  customEase = nullptr;
}

}  // namespace Platform
