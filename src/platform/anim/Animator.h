// Plays an AnimatorController on its object: parameters set by the game choose the state,
// the state's clip drives properties below the object, and clip events call methods by name
// (GameObject::SendMessage). Stepped in FramePhase::Animation, after LateUpdate.
// Each activation starts again in the default state with the default parameter values.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {

class Animator : public Behaviour {
 public:
  std::string_view TypeName() const override { return "Animator"; }
  void Fields(FieldVisitor& v) override;

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool unscaledTime = false;  // steps with the unscaled delta (animations while paused)

  // Replaces the controller and starts it from its default state.
  void SetController(std::shared_ptr<AnimatorController> c);

  // Unknown names and wrong types are reported and ignored.
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Switches to a state at once (at a normalised time) and shows its first frame; false for an
  // unknown state. Events from that time on fire as it plays.
  bool Play(std::string_view stateName, float normalizedTime = 0);
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view stateName) const;
  // Time in the current state over its clip's length: 1 is one pass, and it keeps counting.
  float normalizedTime() const;

  // One step of `dt` seconds: time, events, one transition, then the properties.
  void Tick(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    Ptr<GameObject> object;
    Ptr<Component> component;
    bool needsComponent = false;
    bool resolved = false;
  };
  int Parameter(std::string_view name, const char* action) const;
  void Begin();
  void Enter(int state, float normalizedTime);
  void FireEvents(double from, double to, bool includeFrom);
  int FindTransition(double prevNormalized, double normalized) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Sample();
  bool Resolve(const ClipCurve& curve, Binding& b);

  std::shared_ptr<AnimatorController> active_;  // the controller the state below belongs to
  std::vector<double> values_;
  int state_ = -1;
  double time_ = 0;
  bool entryPending_ = false;
  unsigned serial_ = 0;  // changes with every state entry
  std::vector<Binding> bindings_;
  mutable std::vector<std::string> reportedNames_;
};

}  // namespace Platform
