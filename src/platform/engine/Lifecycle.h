// The list of live behaviours in creation order and the lifecycle hooks called on them.
#pragma once

#include <functional>

namespace Platform {

class Behaviour;
class GameObject;

class Lifecycle {
 public:
  static void Register(Behaviour* b);
  static void Unregister(Behaviour* b);

  // An object became active (or inactive) in the hierarchy: Awake/OnEnable or OnDisable.
  static void Activated(GameObject& object);
  static void Deactivated(GameObject& object);
  static void SetActiveFlag(GameObject& object, bool active);
  // A behaviour was attached to an object that is active.
  static void Attached(Behaviour& b);
  // A behaviour is about to be deleted: stop its routines, OnDisable if enabled, OnDestroy if
  // it has awoken.
  static void Destroying(Behaviour& b);

  // Frame-loop phases.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void Broadcast(const std::function<void(Behaviour&)>& hook);
  static size_t Count();
};

}  // namespace Platform
