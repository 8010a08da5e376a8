/*
 * Destruction in two steps: Mark flags an object with its components and descendants and queues
 * it, and Flush later deletes what is queued. Both end in DeleteNow, which calls
 * Lifecycle::Destroying while the tree is still whole and only then takes the object from its
 * owner. A hook may delete objects itself, so the code goes through a Ptr or life record and tests
 * it again after hooks have run.
 */
#include "platform/engine/DestroyQueue.h"

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Ptr.h"

namespace Platform {

namespace {

std::vector<std::shared_ptr<ObjectLife>>& Queue() {
  static std::vector<std::shared_ptr<ObjectLife>> queue;
  return queue;
}

// Every behaviour of the subtree, including those already marked as going.
void CollectBehaviours(GameObject& o, std::vector<Ptr<Behaviour>>& out) {
  for (auto& c : o.components())
    if (auto* b = AsBehaviour(c.get())) out.emplace_back(b);
  for (int i = 0; i < o.childCount(); ++i) CollectBehaviours(*o.GetChild(i), out);
}

void RunHooks(GameObject& o) {
  // Collected before the first hook runs, because a hook may add or remove components and children
  // while the walk would still be reading those lists.
  std::vector<Ptr<Behaviour>> behaviours;
  CollectBehaviours(o, behaviours);
  for (auto& b : behaviours)
    if (b) Lifecycle::Destroying(*b);
}

}  // namespace

void DestroyQueue::Mark(Object* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    for (auto& c : go->components()) c->destroyPending_ = true;
    for (int i = 0; i < go->childCount(); ++i) Mark(go->GetChild(i));
  }
  // The children were queued by the recursion above, so they are deleted before their parent.
  // Components are only flagged, since they go with their object.
  Queue().push_back(object->Life());
}

void DestroyQueue::Flush() {
  while (!Queue().empty()) {
    // Taking the batch out leaves hooks free to mark more objects without disturbing the loop
    // below; the outer loop then picks those up in another round.
    auto batch = std::move(Queue());
    Queue().clear();
    for (auto& life : batch)
      if (life->object) DeleteNow(life->object);
  }
}

size_t DestroyQueue::PendingCount() { return Queue().size(); }

void DestroyQueue::DeleteNow(GameObject* object) {
  if (!object) return;
  Ptr<GameObject> self(object);
  RunHooks(*object);
  if (!self) return;  // a hook deleted it already
  auto owned = self->DetachFromOwner();
  owned.reset();
}

void DestroyQueue::DeleteNow(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DeleteNow(go);
    return;
  }
  auto* component = dynamic_cast<Component*>(object);
  if (!component) return;
  Ptr<Component> self(component);
  if (auto* b = AsBehaviour(component)) Lifecycle::Destroying(*b);
  if (!self) return;
  GameObject* owner = self->gameObject();
  owner->RemoveComponent(self.Get());
}

}  // namespace Platform
