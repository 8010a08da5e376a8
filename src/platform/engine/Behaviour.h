// A component with a script: lifecycle hooks called by the frame loop, and routines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; the frame loop resumes it from then on.
  // Deactivating the object, stopping it or destroying this behaviour destroys it.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Named methods that GameObject::SendMessage (and animator clip events) can call.
  void AddMessageHandler(std::string name, std::function<void()> handler);
  bool HandleMessage(std::string_view name);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame loop stops visiting a behaviour whose Update or LateUpdate is not overridden
  // (these base versions mark it); so an override never calls them.
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Behaviour();

 private:
  friend class GameObject;
  friend class Lifecycle;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  uint64_t lifecycleOrder_ = 0;  // registration order; 0 before registration
  std::vector<RoutineHandle> routines_;
  std::vector<std::pair<std::string, std::function<void()>>> messageHandlers_;
};

// The component as a behaviour, or null: a kind test in place of a cast.
inline Behaviour* AsBehaviour(Component* c) {
  return c && c->Is(ComponentKind::Behaviour) ? static_cast<Behaviour*>(c) : nullptr;
}

template <>
struct KindOf<Behaviour> {
  static constexpr uint16_t value = static_cast<uint16_t>(ComponentKind::Behaviour);
};

}  // namespace Platform
