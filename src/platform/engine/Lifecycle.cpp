#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"

namespace Platform {

namespace {

// One list of behaviours in registration order. A removed entry keeps its place with a null
// behaviour until no walk is under way; an entry may come back (re-enabled) or be inserted in
// the middle during a walk, which then visits it when it lies ahead of the walk.
struct OrderedList {
  struct Entry {
    uint64_t order;
    Behaviour* behaviour;
  };
  std::vector<Entry> items;
  std::vector<size_t*> cursors;  // of the walks under way
  bool dirty = false;

  std::vector<Entry>::iterator Position(uint64_t order) {
    return std::lower_bound(items.begin(), items.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
  }
  void Add(Behaviour* b, uint64_t order) {
    auto it = Position(order);
    if (it != items.end() && it->order == order) {
      it->behaviour = b;
      return;
    }
    const size_t at = static_cast<size_t>(it - items.begin());
    items.insert(it, {order, b});
    for (size_t* cursor : cursors)
      if (at <= *cursor) ++*cursor;
  }
  void Remove(uint64_t order) {
    auto it = Position(order);
    if (it == items.end() || it->order != order || !it->behaviour) return;
    it->behaviour = nullptr;
    dirty = true;
    Compact();
  }
  void Compact() {
    if (!cursors.empty() || !dirty) return;
    std::erase_if(items, [](const Entry& e) { return !e.behaviour; });
    dirty = false;
  }
  // Visits the entries registered before the walk began; `f` returns false to drop the entry.
  template <class F>
  void Walk(uint64_t limit, F&& f) {
    size_t cursor = 0;
    cursors.push_back(&cursor);
    for (; cursor < items.size() && items[cursor].order < limit; ++cursor) {
      Behaviour* b = items[cursor].behaviour;
      if (b && !b->IsDestroyPending() && !f(*b)) {
        items[cursor].behaviour = nullptr;
        dirty = true;
      }
    }
    cursors.pop_back();
    Compact();
  }
};

struct Registry {
  uint64_t nextOrder = 1;
  OrderedList all;      // every live behaviour
  // Only enabled behaviours on active objects (OnEnable has run, OnDisable not since):
  OrderedList starts;       // not started yet
  OrderedList updates;      // whose Update may be overridden
  OrderedList lateUpdates;  // whose LateUpdate may be overridden
};

// Never destroyed: behaviours still in a scene when the process exits unregister from it
// while the scenes' own statics are torn down.
Registry& Reg() {
  static Registry* r = new Registry;
  return *r;
}

// A behaviour's OnEnable ran: it may start and update from now on.
void Enter(Behaviour& b, uint64_t order, bool started, bool noUpdate, bool noLateUpdate) {
  auto& r = Reg();
  if (!started) r.starts.Add(&b, order);
  if (!noUpdate) r.updates.Add(&b, order);
  if (!noLateUpdate) r.lateUpdates.Add(&b, order);
}

void Leave(uint64_t order) {
  auto& r = Reg();
  for (OrderedList* l : {&r.starts, &r.updates, &r.lateUpdates}) l->Remove(order);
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
  b->lifecycleOrder_ = r.nextOrder++;
  r.all.Add(b, b->lifecycleOrder_);
}

void Lifecycle::Unregister(Behaviour* b) {
  if (!b->lifecycleOrder_) return;
  Reg().all.Remove(b->lifecycleOrder_);
  Leave(b->lifecycleOrder_);
}

void Lifecycle::Attached(Behaviour& b) {
  if (!b.gameObject()->activeInHierarchy()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    Guarded(&b, "Awake", [&] { b.Awake(); });
  }
  if (b.enabled_ && !b.onEnableCalled_ && b.gameObject()->activeInHierarchy()) {
    b.onEnableCalled_ = true;
    if (b.lifecycleOrder_) Enter(b, b.lifecycleOrder_, b.started_, b.noUpdate_, b.noLateUpdate_);
    Guarded(&b, "OnEnable", [&] { b.OnEnable(); });
  }
}

void Lifecycle::Disabling(Behaviour& b) {
  if (!b.onEnableCalled_) return;
  b.onEnableCalled_ = false;
  Leave(b.lifecycleOrder_);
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
  Reg().starts.Walk(Reg().nextOrder, [](Behaviour& b) {
    if (b.started_ || !b.isActiveAndEnabled()) return !b.started_;
    b.started_ = true;
    Guarded(&b, "Start", [&] { b.Start(); });
    return false;
  });
}

void Lifecycle::RunUpdates() {
  Reg().updates.Walk(Reg().nextOrder, [](Behaviour& b) {
    if (b.started_ && b.isActiveAndEnabled()) Guarded(&b, "Update", [&] { b.Update(); });
    return !b.noUpdate_;
  });
}

void Lifecycle::RunLateUpdates() {
  Reg().lateUpdates.Walk(Reg().nextOrder, [](Behaviour& b) {
    if (b.started_ && b.isActiveAndEnabled()) Guarded(&b, "LateUpdate", [&] { b.LateUpdate(); });
    return !b.noLateUpdate_;
  });
}

void Lifecycle::Broadcast(std::string_view hookName, const std::function<void(Behaviour&)>& hook) {
  Reg().all.Walk(Reg().nextOrder, [&](Behaviour& b) {
    if (b.awoken_ && b.isActiveAndEnabled()) Guarded(&b, hookName, [&] { hook(b); });
    return true;
  });
}

size_t Lifecycle::Count() {
  size_t n = 0;
  for (auto& e : Reg().all.items) n += e.behaviour ? 1 : 0;
  return n;
}

}  // namespace Platform
