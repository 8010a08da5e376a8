#include "platform/engine/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace Platform {

namespace {

struct Registry {
  std::vector<Behaviour*> list;  // creation order; removed entries become null until compacted
  int walking = 0;               // > 0 while a phase walks the list
  bool dirty = false;
};

Registry& Reg() {
  static Registry r;
  return r;
}

void Compact() {
  auto& r = Reg();
  if (r.walking > 0 || !r.dirty) return;
  r.list.erase(std::remove(r.list.begin(), r.list.end(), nullptr), r.list.end());
  r.dirty = false;
}

template <class F>
void Walk(F&& f) {
  auto& r = Reg();
  ++r.walking;
  const size_t count = r.list.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = r.list[i];
    if (b && !b->IsDestroyPending()) f(*b);
  }
  --r.walking;
  Compact();
}

std::vector<Ptr<Behaviour>> BehavioursOf(GameObject& o) {
  std::vector<Ptr<Behaviour>> out;
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  return out;
}

std::vector<Ptr<GameObject>> ChildrenOf(GameObject& o) {
  std::vector<Ptr<GameObject>> out;
  for (int i = 0; i < o.childCount(); ++i) out.emplace_back(o.GetChild(i));
  return out;
}

}  // namespace

void Lifecycle::Register(Behaviour* b) { Reg().list.push_back(b); }

void Lifecycle::Unregister(Behaviour* b) {
  auto& r = Reg();
  auto it = std::find(r.list.begin(), r.list.end(), b);
  if (it != r.list.end()) {
    *it = nullptr;
    r.dirty = true;
    Compact();
  }
}

void Lifecycle::Attached(Behaviour& b) {
  if (!b.gameObject()->activeInHierarchy()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  if (b.enabled_ && !b.onEnableCalled_ && b.gameObject()->activeInHierarchy()) {
    b.onEnableCalled_ = true;
    b.OnEnable();
  }
}

void Lifecycle::Destroying(Behaviour& b) {
  b.StopAllCoroutines();
  if (b.onEnableCalled_) {
    b.onEnableCalled_ = false;
    b.OnDisable();
  }
  if (b.awoken_) {
    b.awoken_ = false;
    b.OnDestroy();
  }
  b.StopAllCoroutines();
}

void Lifecycle::Activated(GameObject& object) {
  Ptr<GameObject> self(&object);
  for (auto& b : BehavioursOf(object)) {
    if (!self || !object.activeInHierarchy()) return;
    if (b) Attached(*b);
  }
  for (auto& child : ChildrenOf(object)) {
    if (!self || !object.activeInHierarchy()) return;
    if (child && child->activeSelf() && !child->IsDestroyPending()) {
      child->activeInHierarchy_ = true;
      Activated(*child);
    }
  }
}

void Lifecycle::Deactivated(GameObject& object) {
  Ptr<GameObject> self(&object);
  for (auto& b : BehavioursOf(object)) {
    if (!b) continue;
    b->StopAllCoroutines();
    if (b->onEnableCalled_) {
      b->onEnableCalled_ = false;
      b->OnDisable();
    }
  }
  for (auto& child : ChildrenOf(object)) {
    if (!self) return;
    if (child && child->activeInHierarchy_) {
      child->activeInHierarchy_ = false;
      Deactivated(*child);
    }
  }
}

void Lifecycle::RunStarts() {
  Walk([](Behaviour& b) {
    if (!b.started_ && b.isActiveAndEnabled()) {
      b.started_ = true;
      b.Start();
    }
  });
}

void Lifecycle::RunUpdates() {
  Walk([](Behaviour& b) {
    if (b.started_ && b.isActiveAndEnabled()) b.Update();
  });
}

void Lifecycle::RunLateUpdates() {
  Walk([](Behaviour& b) {
    if (b.started_ && b.isActiveAndEnabled()) b.LateUpdate();
  });
}

void Lifecycle::Broadcast(const std::function<void(Behaviour&)>& hook) {
  Walk([&](Behaviour& b) {
    if (b.awoken_ && b.isActiveAndEnabled()) hook(b);
  });
}

size_t Lifecycle::Count() {
  size_t n = 0;
  for (auto* b : Reg().list) n += b ? 1 : 0;
  return n;
}

}  // namespace Platform
