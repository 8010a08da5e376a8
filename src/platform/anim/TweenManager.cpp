#include "platform/anim/TweenManager.h"

#include <algorithm>
#include <vector>

#include "platform/anim/FrameSystem.h"
#include "platform/anim/TweenCore.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {

struct State {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  bool walking = false;
  FrameSystem system{FramePhase::Tweens, 0, [] { TweenManager::Update(); }, [] {
                       // The engine was reset: its objects are gone, and so are its tweens.
                       auto& s = *state;
                       auto tweens = std::move(s.tweens);
                       s.tweens.clear();
                       for (auto& t : tweens) t->Drop();
                     }};
  static inline State* state = nullptr;
};

State& S() {
  // Never destroyed: the engine's systems (which refer to it) may outlive static destruction.
  static State* s = State::state = new State;
  return *s;
}

void Sweep(State& s) {
  std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed() || t->parent; });
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
  auto& s = S();
  s.system.Ensure();
  s.tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
  auto& s = S();
  s.walking = true;
  const size_t count = s.tweens.size();
  const double scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = s.tweens[i].get();
    if (t->killed() || t->parent) continue;
    if (t->TargetGone()) {
      t->Drop();
      continue;
    }
    auto keep = s.tweens[i];  // a callback may reset the list
    // Callbacks are guarded one by one; what else throws (a setter) stops this tween only.
    if (!Guarded(t->target(), "a tween", [&] { t->Advance(t->unscaled ? unscaled : scaled); })) t->Drop();
    if (s.tweens.size() < count) break;
  }
  s.walking = false;
  Sweep(s);
}

int TweenManager::Kill(const Object* target, bool complete) {
  auto& s = S();
  int killed = 0;
  const auto tweens = s.tweens;  // a kill callback may add or kill others
  for (auto& t : tweens)
    if (!t->killed() && !t->parent && t->IsTarget(target)) {
      t->Kill(complete);
      ++killed;
    }
  if (!s.walking) Sweep(s);
  return killed;
}

int TweenManager::KillAll(bool complete) {
  auto& s = S();
  int killed = 0;
  const auto tweens = s.tweens;
  for (auto& t : tweens)
    if (!t->killed() && !t->parent) {
      t->Kill(complete);
      ++killed;
    }
  if (!s.walking) Sweep(s);
  return killed;
}

size_t TweenManager::ActiveCount() {
  auto& s = S();
  return static_cast<size_t>(
      std::count_if(s.tweens.begin(), s.tweens.end(), [](auto& t) { return !t->killed() && !t->parent; }));
}

}  // namespace Platform
