/*
 * Implements the script side of a component: switching it on and off, its coroutines and its named
 * message handlers. Enabling and disabling are passed to Lifecycle only while the object is
 * active. Started routines are tracked by handle, so that destroying the behaviour stops those
 * still running.
 */
#include "platform/engine/Behaviour.h"

#include <algorithm>

#include "platform/engine/Diagnostics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Lifecycle.h"

namespace Platform {

// The mark is what AsBehaviour tests before its static_cast.
Behaviour::Behaviour() { MarkKind(ComponentKind::Behaviour); }

Behaviour::~Behaviour() {
  StopAllCoroutines();
  Lifecycle::Unregister(this);
}

RectTransform& Component::transform() const { return gameObject_->transform(); }

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes and Lifecycle is not told.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (value) {
    Lifecycle::Attached(*this);
  } else {
    Lifecycle::Disabling(*this);
  }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) {
    Diagnostics::Warn("Coroutine couldn't be started because the game object '" +
                      (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive");
    return {};
  }
  // Finished handles are dropped at each start, so the list does not grow with every routine ever
  // run.
  std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
  RoutineHandle h = Scheduler::Start(std::move(routine), this);
  // The routine has already run to its first wait, so one that never waits is finished by now and
  // is not tracked.
  if (h.IsRunning()) routines_.push_back(h);
  return h;
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

void Behaviour::StopAllCoroutines() {
  // The list is moved out first, so the loop is unaffected if stopping a routine leads back into
  // this behaviour and changes routines_.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& h : routines) h.Stop();
}

}  // namespace Platform

namespace Platform {

void Behaviour::AddMessageHandler(std::string name, std::function<void()> handler) {
  messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

bool Behaviour::HandleMessage(std::string_view name) {
  bool handled = false;
  // Walks a copy, so a handler may add others; those wait for the next message. All handlers under
  // the same name run, in the order they were added.
  for (auto& [n, h] : std::vector(messageHandlers_))
    if (n == name) {
      Guarded(this, name, h);
      handled = true;
    }
  return handled;
}

}  // namespace Platform
