// A clip: keyframed curves of properties on objects below the animator, and events at times.
// Read from JSON by AnimatorController (the format is described there).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/ClipProperty.h"

namespace Platform {

struct ClipKey {
  float time = 0;
  ClipValue value{};
};

enum class ClipInterpolation { Linear, Constant };

struct ClipCurve {
  std::string path;           // relative to the animator's object; "" is the object itself
  ClipProperty property{};
  std::string component;      // the behaviour type of `enabled`
  ClipInterpolation interpolation = ClipInterpolation::Linear;
  std::vector<ClipKey> keys;  // sorted by time, at least one

  // The value at `time`: held before the first and after the last key.
  ClipValue Sample(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string function;  // sent with GameObject::SendMessage to the animator's object
};

class AnimationClip {
 public:
  std::string name;
  float length = 0;  // seconds; the last key or event unless given
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // sorted by time

  // Throws std::runtime_error naming the clip and what is wrong.
  static AnimationClip FromJson(const nlohmann::json& json, const std::string& name);
};

}  // namespace Platform
