// Runs every top-level tween once per frame in FramePhase::Tweens: a flat list in creation
// order, guarded while it is walked (tweens made during the walk start stepping next frame).
#pragma once

#include <cstddef>
#include <memory>

namespace Platform {

class Object;
class TweenCore;

class TweenManager {
 public:
  static void Add(std::shared_ptr<TweenCore> tween);
  // One frame: scaled or unscaled delta per tween.
  static void Update();
  // Kills the tweens bound to `target` (or to a component of it, for a game object).
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  // Tweens alive at top level (nested ones count with their sequence).
  static size_t ActiveCount();
};

}  // namespace Platform
