// The list of live behaviours in creation order and the lifecycle hooks called on them.
// A hook that throws is reported (see Guard.h) and counts as having run: the behaviour keeps
// its place and its state, and its later hooks are called as usual.
#pragma once

#include <functional>
#include <string_view>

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
  // OnDisable if OnEnable was the last of the two to run.
  static void Disabling(Behaviour& b);
  // A behaviour is about to be deleted: stop its routines, OnDisable if enabled, OnDestroy if
  // it has awoken.
  static void Destroying(Behaviour& b);

  // Frame-loop phases.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  // Calls `hook` (named `hookName` in reports) on every awoken, active and enabled behaviour.
  static void Broadcast(std::string_view hookName, const std::function<void(Behaviour&)>& hook);
  static size_t Count();
};

}  // namespace Platform
