/*
 * Lets game code set up, steer and combine tweens through handles that share one core. Setters
 * reach the core through Live(), so on an empty or killed handle they change nothing and still
 * return the handle. Some settings are accepted only until the first step, and playback calls are
 * refused for a tween that has a parent. The factories register each new core with TweenManager,
 * so it keeps running even if the caller drops the handle.
 */
#include "platform/anim/Tween.h"

#include <algorithm>

#include "platform/anim/SequenceCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Diagnostics.h"

namespace Platform {

namespace {

// A nested tween is set up freely before its sequence starts, but played only through it.
bool Controllable(TweenCore* core) {
  // An empty or finished handle is ignored silently; only a nested tween earns the warning.
  if (!core) return false;
  if (core->parent) {
    Diagnostics::Warn("Tween: a tween inside a sequence is controlled through the sequence");
    return false;
  }
  return true;
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease, std::optional<float> overshootOrAmplitude, std::optional<float> period) const {
  if (auto* c = Live()) {
    c->ease = ease;
    // EaseValue prefers customEase, so a curve set earlier would hide the new ease.
    c->customEase = nullptr;
    c->overshootOrAmplitude = overshootOrAmplitude;
    c->period = period;
  }
  return *this;
}

TweenHandle TweenHandle::SetEase(std::function<float(float)> curve) const {
  // An empty function brings back the named ease, which is left in place here.
  if (auto* c = Live()) c->customEase = std::move(curve);
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  // A negative delay becomes 0. The delay may still change while it is being waited out, since
  // started() turns true only at the first Goto.
  if (auto* c = Live(); c && !c->started() && !c->parent) c->delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (auto* c = Live(); c && !c->started()) {
    // Any negative count means endless and 0 means one loop: -5 gives -1, 0 gives 1, 3 stays 3.
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
  if (auto* c = Live()) c->unscaled = unscaledTime;
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (auto* c = Live(); c && !c->started()) c->relative = relative;
  return *this;
}

TweenHandle TweenHandle::From() const {
  if (auto* c = Live(); c && !c->started()) {
    // Marked before Capture, because the capture runs only once and a flag set later would miss
    // it.
    c->isFrom = true;
    c->Capture();
  }
  return *this;
}

TweenHandle TweenHandle::SetTarget(const Object* target) const {
  if (auto* c = Live()) {
    // For a component its game object is stored as owner, so killing by either object finds the
    // tween.
    const auto* component = dynamic_cast<const Component*>(target);
    c->SetTarget(target, component ? static_cast<const Object*>(component->gameObject()) : nullptr);
  }
  return *this;
}

// Each setter replaces the previous callback of its kind; callbacks do not add up.
#define BINGO_TWEEN_CALLBACK(Name, field)                        \
  TweenHandle TweenHandle::Name(std::function<void()> f) const { \
    if (auto* c = Live()) c->field = std::move(f);               \
    return *this;                                                \
  }
BINGO_TWEEN_CALLBACK(OnStart, onStart)
BINGO_TWEEN_CALLBACK(OnUpdate, onUpdate)
BINGO_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
BINGO_TWEEN_CALLBACK(OnComplete, onComplete)
BINGO_TWEEN_CALLBACK(OnKill, onKill)
#undef BINGO_TWEEN_CALLBACK

void TweenHandle::Kill(bool complete) const {
  if (auto* c = Live(); Controllable(c)) c->Kill(complete);
}

void TweenHandle::Pause() const {
  // Advance returns early while this is set, so a running delay stands still too.
  if (auto* c = Live(); Controllable(c)) c->paused = true;
}

void TweenHandle::Play() const {
  if (auto* c = Live(); Controllable(c)) c->paused = false;
}

void TweenHandle::Restart() const {
  if (auto* c = Live(); Controllable(c)) c->Restart();
}

double TweenHandle::Duration(bool includeLoops) const {
  // Asks the core directly rather than Live(), so a killed tween still reports its length.
  if (!core_) return 0;
  return includeLoops ? core_->FullDuration() : core_->LoopDuration();
}

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenManager::Add(core);
  return Sequence(core);
}

// The downcast holds because the constructor taking a core is private and only Create calls it,
// with a SequenceCore.
SequenceCore* Sequence::Seq() const { return static_cast<SequenceCore*>(Live()); }

Sequence Sequence::Append(const TweenHandle& tween) const {
  // If the sequence is empty or killed, the tween is not taken over and goes on playing by itself.
  if (auto* s = Seq()) s->Append(tween.core());
  return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
  if (auto* s = Seq()) s->Join(tween.core());
  return *this;
}

Sequence Sequence::Insert(float seconds, const TweenHandle& tween) const {
  if (auto* s = Seq()) s->Insert(seconds, tween.core());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (auto* s = Seq()) s->AppendInterval(seconds);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (auto* s = Seq()) s->PrependInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (auto* s = Seq()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
  if (auto* s = Seq()) s->InsertCallback(seconds, std::move(callback));
  return *this;
}

TweenHandle Tween::Custom(std::function<void(const TweenCore&)> capture, std::function<void(float, int)> apply, float duration) {
  auto core = std::make_shared<FunctionTween>(std::move(capture), std::move(apply), duration);
  TweenManager::Add(core);
  return TweenHandle(core);
}

TweenHandle Tween::Delay(float seconds, std::function<void()> onComplete) {
  // The empty setter changes nothing; only the passing of time matters.
  auto handle = Custom(nullptr, [](float, int) {}, seconds).SetEase(Ease::Linear);
  if (onComplete) handle.OnComplete(std::move(onComplete));
  return handle;
}

}  // namespace Platform

