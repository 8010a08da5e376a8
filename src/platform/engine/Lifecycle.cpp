#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"

namespace Platform {

namespace {

// One list of behaviours in creation order; removed entries become null and are compacted
// when no walk is under way.
struct OrderedList {
  std::vector<Behaviour*> items;
  int walking = 0;
  bool dirty = false;

  void Remove(Behaviour* b) {
    auto it = std::find(items.begin(), items.end(), b);
    if (it == items.end()) return;
    *it = nullptr;
    dirty = true;
    Compact();
  }
  void Compact() {
    if (walking > 0 || !dirty) return;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    dirty = false;
  }
  // Visits the entries present when the walk began; `f` returns false to drop the entry.
  template <class F>
  void Walk(F&& f) {
    ++walking;
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = items[i];
      if (b && !b->IsDestroyPending() && !f(*b)) {
        items[i] = nullptr;
        dirty = true;
      }
    }
    --walking;
    Compact();
  }
};

struct Registry {
  OrderedList all;           // every live behaviour
  OrderedList pendingStart;  // not started yet
  OrderedList updates;       // those whose Update may be overridden
  OrderedList lateUpdates;   // those whose LateUpdate may be overridden
};

// Never destroyed: behaviours still in a scene when the process exits unregister from it
// while the scenes' own statics are torn down.
Registry& Reg() {
  static Registry* r = new Registry;
  return *r;
}

std::vector<Ptr<Behaviour>> BehavioursOf(GameObject& o) {
  std::vector<Ptr<Behaviour>> out;
  for (auto& c : o.components())
    if (auto* b = AsBehaviour(c.get())) out.emplace_back(b);
  return out;
}

std::vector<Ptr<GameObject>> ChildrenOf(GameObject& o) {
  std::vector<Ptr<GameObject>> out;
  for (int i = 0; i < o.childCount(); ++i) out.emplace_back(o.GetChild(i));
  return out;
}

}  // namespace

void Lifecycle::Register(Behaviour* b) {
  auto& r = Reg();
  for (OrderedList* l : {&r.all, &r.pendingStart, &r.updates, &r.lateUpdates}) l->items.push_back(b);
}

void Lifecycle::Unregister(Behaviour* b) {
  auto& r = Reg();
  r.all.Remove(b);
  if (!b->started_) r.pendingStart.Remove(b);
  if (!b->noUpdate_) r.updates.Remove(b);
  if (!b->noLateUpdate_) r.lateUpdates.Remove(b);
}

void Lifecycle::Attached(Behaviour& b) {
  if (!b.gameObject()->activeInHierarchy()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    Guarded(&b, "Awake", [&] { b.Awake(); });
  }
  if (b.enabled_ && !b.onEnableCalled_ && b.gameObject()->activeInHierarchy()) {
    b.onEnableCalled_ = true;
    Guarded(&b, "OnEnable", [&] { b.OnEnable(); });
  }
}

void Lifecycle::Disabling(Behaviour& b) {
  if (!b.onEnableCalled_) return;
  b.onEnableCalled_ = false;
  Guarded(&b, "OnDisable", [&] { b.OnDisable(); });
}

void Lifecycle::Destroying(Behaviour& b) {
  b.StopAllCoroutines();
  Disabling(b);
  if (b.awoken_) {
    b.awoken_ = false;
    Guarded(&b, "OnDestroy", [&] { b.OnDestroy(); });
  }
  b.StopAllCoroutines();
}

namespace {
// Sets activeInHierarchy on the part of the subtree below `object` that follows it, before
// any hook runs (so a parent's OnEnable already sees its children active), and lists those
// objects in hierarchy order.
void Propagate(GameObject& object, bool active, std::vector<Ptr<GameObject>>& out) {
  out.emplace_back(&object);
  for (auto& child : ChildrenOf(object)) {
    if (!child || child->IsDestroyPending()) continue;
    const bool follows = active ? child->activeSelf() && !child->activeInHierarchy() : child->activeInHierarchy();
    if (!follows) continue;
    Lifecycle::SetActiveFlag(*child, active);
    Propagate(*child, active, out);
  }
}
}  // namespace

void Lifecycle::SetActiveFlag(GameObject& object, bool active) { object.activeInHierarchy_ = active; }

void Lifecycle::Activated(GameObject& object) {
  std::vector<Ptr<GameObject>> objects;
  Propagate(object, true, objects);
  for (auto& o : objects) {
    if (!o || !o->activeInHierarchy()) continue;
    for (auto& b : BehavioursOf(*o)) {
      if (!o->activeInHierarchy()) break;
      if (b) Attached(*b);
    }
  }
}

void Lifecycle::Deactivated(GameObject& object) {
  std::vector<Ptr<GameObject>> objects;
  Propagate(object, false, objects);
  for (auto& o : objects) {
    if (!o) continue;
    for (auto& b : BehavioursOf(*o)) {
      if (!b) continue;
      b->StopAllCoroutines();
      Disabling(*b);
    }
  }
}

void Lifecycle::RunStarts() {
  Reg().pendingStart.Walk([](Behaviour& b) {
    if (b.started_ || !b.isActiveAndEnabled()) return !b.started_;
    b.started_ = true;
    Guarded(&b, "Start", [&] { b.Start(); });
    return false;
  });
}

void Lifecycle::RunUpdates() {
  Reg().updates.Walk([](Behaviour& b) {
    if (b.started_ && b.isActiveAndEnabled()) Guarded(&b, "Update", [&] { b.Update(); });
    return !b.noUpdate_;
  });
}

void Lifecycle::RunLateUpdates() {
  Reg().lateUpdates.Walk([](Behaviour& b) {
    if (b.started_ && b.isActiveAndEnabled()) Guarded(&b, "LateUpdate", [&] { b.LateUpdate(); });
    return !b.noLateUpdate_;
  });
}

void Lifecycle::Broadcast(std::string_view hookName, const std::function<void(Behaviour&)>& hook) {
  Reg().all.Walk([&](Behaviour& b) {
    if (b.awoken_ && b.isActiveAndEnabled()) Guarded(&b, hookName, [&] { hook(b); });
    return true;
  });
}

size_t Lifecycle::Count() {
  size_t n = 0;
  for (auto* b : Reg().all.items) n += b ? 1 : 0;
  return n;
}

}  // namespace Platform
