// The state and the stepping of one tween or sequence. Game code holds TweenHandle; this is
// what the handle, the manager and sequences share.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/anim/Ease.h"
#include "platform/engine/Object.h"

namespace Platform {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore {
 public:
  // Shorter durations are raised to this, so that a zero-length tween still ends cleanly.
  static constexpr float kMinDuration = 1e-4f;

  virtual ~TweenCore() = default;

  // Settings (read when the tween starts).
  float duration = 0;  // one loop
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<float> overshootOrAmplitude, period;
  std::function<float(float)> customEase;
  bool unscaled = false;
  bool relative = false;
  bool isFrom = false;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // The object the tween is bound to: once it is destroyed the tween dies without touching it.
  void SetTarget(const Object* target, const Object* owner = nullptr);
  bool IsTarget(const Object* object) const;
  bool TargetGone() const { return hasTarget_ && (!targetLife_->object || targetLife_->object->IsDestroyPending()); }
  // The live target, or null.
  const Object* target() const { return hasTarget_ && !TargetGone() ? target_ : nullptr; }

  bool killed() const { return killed_; }
  bool completed() const { return completed_; }
  bool started() const { return started_; }
  bool paused = false;
  TweenCore* parent = nullptr;  // the sequence that owns it, if any

  float LoopDuration() const;
  // Every loop, without the delay; infinity for endless loops.
  double FullDuration() const;
  double position() const { return position_; }
  int completedLoops() const { return completedLoops_; }

  // Reads the start values (once). From tweens do it as soon as they are marked.
  void Capture();
  // Moves to `pos` seconds after the delay: applies the value, fires OnStart the first time,
  // OnStepComplete for each loop passed forwards, OnUpdate, and OnComplete on reaching the end.
  void Goto(double pos);
  // One frame of a top-level tween: the delay first, the leftover time into the tween.
  void Advance(double dt);
  // Back to the start (before the delay), playing.
  void Restart();
  // Ends the tween; with `complete` it first jumps to its end. Fires OnKill.
  void Kill(bool complete);
  // Ends the tween without any callback (its target is gone, or the engine was reset).
  void Drop();

 protected:
  virtual void OnCapture() {}
  // `eased` is the eased time of the current loop; `loop` the index of that loop.
  virtual void Apply(float eased, int loop) = 0;
  virtual void OnKilled(bool /*silent*/) {}
  virtual void OnRewind() {}
  void ApplyAt(float t, int loop);
  // Calls a callback of this tween; what it throws is reported under `name` with the target,
  // and the tween goes on.
  void Fire(const std::function<void()>& callback, std::string_view name);

 private:
  float EaseValue(float t) const;
  void ClearCallbacks();

  std::shared_ptr<ObjectLife> targetLife_;
  const Object* target_ = nullptr;
  const Object* targetOwner_ = nullptr;
  bool hasTarget_ = false;
  bool captured_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  float delayElapsed_ = 0;
  double position_ = 0;
  int completedLoops_ = 0;
};

}  // namespace Platform
