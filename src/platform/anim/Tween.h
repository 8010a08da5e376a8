// Value animation. `Tween::To(getter, setter, end, duration)` moves a float, double, int,
// Vector2 or Color; the shortcuts (Shortcuts.h, UIShortcuts.h) move a property of an object
// and die with it. Every tween plays at once (after its delay) and is killed when it ends.
//
//   DOScale(button->transform(), 1.2f, 0.2f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
//   Sequence s = Sequence::Create();
//   s.Append(DOAnchorPosY(t, 300, 0.5f)).Join(DOFade(group, 0, 0.5f)).AppendCallback([] { ... });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenCore.h"
#include "platform/anim/TweenManager.h"
#include "platform/anim/ValueTween.h"

namespace Platform {

// A cheap copyable handle. Once the tween is killed or completed it reads as inactive and every
// call on it does nothing. Setters return the handle for chaining.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  TweenHandle SetEase(Ease ease, std::optional<float> overshootOrAmplitude = {}, std::optional<float> period = {}) const;
  TweenHandle SetEase(std::function<float(float)> curve) const;
  TweenHandle SetDelay(float seconds) const;
  // `loops` -1 plays forever. Yoyo plays every other loop backwards; Incremental moves on by
  // the whole change each loop.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenHandle SetUpdate(bool unscaledTime) const;
  // The end value counts from the start value. Call before From().
  TweenHandle SetRelative(bool relative = true) const;
  // Plays from the given value to the current one; jumps to the given value at once.
  TweenHandle From() const;
  // Binds the tween to an object: it dies, untouched, when the object is destroyed.
  TweenHandle SetTarget(const Object* target) const;

  TweenHandle OnStart(std::function<void()> f) const;
  TweenHandle OnUpdate(std::function<void()> f) const;
  TweenHandle OnStepComplete(std::function<void()> f) const;
  TweenHandle OnComplete(std::function<void()> f) const;
  TweenHandle OnKill(std::function<void()> f) const;

  // `complete` first jumps to the end (OnComplete fires). OnKill fires either way.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;
  // From the start again, delay included (only while the tween is alive).
  void Restart() const;

  bool IsActive() const { return core_ && !core_->killed(); }
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->completed(); }
  // Seconds played after the delay, loops included.
  double Elapsed() const { return core_ ? core_->position() : 0; }
  double Duration(bool includeLoops = true) const;
  int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }

  const std::shared_ptr<TweenCore>& core() const { return core_; }
  explicit operator bool() const { return IsActive(); }

 protected:
  // Changes only what may still be changed: a live tween; for setup, one not nested.
  TweenCore* Live() const { return core_ && !core_->killed() ? core_.get() : nullptr; }
  std::shared_ptr<TweenCore> core_;
};

class SequenceCore;

// Tweens and callbacks on one timeline. Nested tweens are controlled through the sequence.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  static Sequence Create();

  // After everything so far.
  Sequence Append(const TweenHandle& tween) const;
  // With the last appended or inserted tween (at its start).
  Sequence Join(const TweenHandle& tween) const;
  // At `seconds` from the start of the sequence.
  Sequence Insert(float seconds, const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float seconds, std::function<void()> callback) const;

 private:
  explicit Sequence(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
  SequenceCore* Seq() const;
};

class Tween {
 public:
  template <Tweenable T, class Getter, class Setter>
  static TweenHandle To(Getter getter, Setter setter, T end, float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::function<T()>(std::move(getter)),
                                                std::function<void(T)>(std::move(setter)), end, duration);
    TweenManager::Add(core);
    return TweenHandle(core);
  }
  // A tween whose values are computed by `apply(eased, loop)`; `capture` runs once at its start.
  static TweenHandle Custom(std::function<void(const TweenCore&)> capture, std::function<void(float, int)> apply, float duration);
  // A tween that only waits (for sequences and delays).
  static TweenHandle Delay(float seconds, std::function<void()> onComplete = nullptr);

  // Kills every tween bound to `target` or, for a game object, to its components.
  static int Kill(const Object* target, bool complete = false) { return TweenManager::Kill(target, complete); }
  static int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }
  static size_t ActiveCount() { return TweenManager::ActiveCount(); }
};

}  // namespace Platform
