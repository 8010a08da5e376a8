// The state machine an Animator plays: parameters, states with clips, and transitions.
// An asset ("AnimatorController"), read from JSON:
//
// {
//   "parameters": [                                  // values the game sets on the animator
//     {"name": "Show", "type": "trigger"},           // bool | trigger | int | float
//     {"name": "Count", "type": "int", "default": 0}
//   ],
//   "defaultState": "Hidden",                        // optional: the first state otherwise
//   "states": [
//     {"name": "Hidden", "clip": "hide", "speed": 1, "loop": false},   // clip optional
//     {"name": "Shown", "clip": "show"}
//   ],
//   "transitions": [                                 // checked in order, "any state" ones first
//     {"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Show"}]},
//     {"from": "*", "to": "Hidden", "conditions": [{"parameter": "Count", "mode": "less", "threshold": 1}],
//      "canTransitionToSelf": false},
//     {"from": "Shown", "to": "Idle", "hasExitTime": true, "exitTime": 1, "offset": 0}
//   ],
//   "clips": {
//     "show": {
//       "length": 0.5,                               // optional: the last key or event
//       "curves": [
//         {"path": "Panel", "property": "localScale", "keys": [[0, [0, 0]], [0.5, [1, 1]]]},
//         {"path": "", "property": "color.a", "interpolation": "constant",
//          "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]},
//         {"path": "Glow", "property": "active", "keys": [[0, false], [0.3, true]]},
//         {"path": "", "property": "enabled", "component": "Button", "keys": [[0, false], [0.5, true]]}
//       ],
//       "events": [{"time": 0.5, "function": "OnShown"}]
//     }
//   }
// }
//
// Condition modes: "if" (default: a bool is true or a trigger is set), "ifNot", and for int
// and float "greater", "less", "equals", "notEqual" against "threshold". A transition needs
// a condition or an exit time. With an exit time (normalised: 1 is the end of the clip) it waits
// for the state to reach it; on a looping state an exit time below 1 counts in every loop.
// Triggers used by a transition are reset when it is taken. Transitions switch at once; the
// new state starts at "offset" (normalised).
// Properties: anchoredPosition(.x/.y), localScale(.x/.y), localRotation, sizeDelta(.x/.y),
// active, color(.r/.g/.b/.a) of a Graphic, alpha of a CanvasGroup, fillAmount of an Image,
// enabled of the behaviour named by "component". Vectors are [x, y]; colours [r, g, b(, a)] or
// "#RRGGBB(AA)"; flags true/false and always stepped. Paths are relative to the animator's object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace Platform {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  double defaultValue = 0;  // bools and triggers 0 or 1
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  int parameter = 0;
  Mode mode = Mode::If;
  double threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float offset = 0;
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // null: an empty state
  float speed = 1;
  bool loop = false;
  // The clip's length, never zero (an empty state counts as a very short one).
  float Length() const;
};

class AnimatorController {
 public:
  static constexpr std::string_view AssetType = "AnimatorController";

  // Throws std::runtime_error naming the controller and what is wrong with it.
  static std::shared_ptr<AnimatorController> FromJson(std::string_view text, const std::string& name);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  // Any-state transitions first, then the others, each group in file order.
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  int defaultState_ = 0;
};

// The loader that Resources registers for "AnimatorController" (file extension .json).
std::shared_ptr<AnimatorController> LoadAnimatorController(const std::vector<std::uint8_t>& bytes,
                                                           const std::string& name);

}  // namespace Platform
