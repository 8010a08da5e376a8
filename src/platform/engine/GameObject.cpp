/*
 * Keeps the scene tree: a parent, or the scene for a root, owns its children, and an object owns
 * its components. Creating, moving, attaching and deleting bump HierarchyVersion, so cached walks
 * know to rebuild. The active state is held twice: activeSelf_ is what SetActive asked for, while
 * activeInHierarchy_ also depends on the ancestors. When the second changes, Lifecycle carries the
 * change down the subtree and runs the hooks, so game code can run inside SetActive, SetParent and
 * Attach.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Behaviour.h"
#include "platform/engine/HierarchyVersion.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Scene.h"

namespace Platform {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), transform_(this), scene_(scene) {}

GameObject::~GameObject() {
  HierarchyVersion::Bump();
  // Children go first, then components, in reverse order of creation.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Scene* scene = parent ? parent->scene_ : &SceneManager::GetActiveScene();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject* raw = owned.get();
  HierarchyVersion::Bump();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    scene->roots_.push_back(std::move(owned));
  }
  // Set directly, with no Lifecycle call, because the new object has no components to wake yet.
  // Attach later reads this flag through Lifecycle::Attached.
  raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  return raw;
}

GameObject* GameObject::StagingArea() {
  static Ptr<GameObject> staging;
  if (!staging) {
    // A root of the active scene, so that a tree moved out of it to the root level lands in
    // the active scene; a scene load deletes it, and it is made again when next needed.
    GameObject* o = Create("[Staging]");
    // Create copies the parent's activeInHierarchy_, so objects built under this one start
    // inactive, and their Awake waits until SetParent moves them out.
    o->SetActive(false);
    staging = o;
  }
  return staging.Get();
}

Scene* GameObject::scene() const { return scene_; }

std::string GameObject::HierarchyPath() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}


int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the final place, counted after the object has been taken out. With A B C D, moving
// A to 2 first leaves B C D and then gives B C A D. The clamp allows 3 at most here, which is the
// end of the shortened list and still a valid place to insert.
void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int from = GetSiblingIndex();
  if (from < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  HierarchyVersion::Bump();
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

// The huge index is clamped to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Hands ownership to the caller, so dropping the result deletes the subtree. parent_ still names
// the old parent until the caller changes it. Null when the owner's list does not hold this
// object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      auto owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  assert(parent != this && !(parent && parent->IsChildOf(this)) && "SetParent would make a cycle");
  // Repeats the test for builds where assert is compiled out; a cycle would make the walks up
  // parent_ endless.
  if (parent == this || (parent && parent->IsChildOf(this))) return;
  // Read before parent_ changes, since the world position depends on the ancestors.
  const Vector2 world = transform_.position();
  HierarchyVersion::Bump();
  auto owned = DetachFromOwner();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(owned));
  } else {
    scene_->roots_.push_back(std::move(owned));
  }
  // Descendants follow their new scene.
  std::vector<GameObject*> stack{this};
  Scene* scene = parent ? parent->scene_ : scene_;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = scene;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  if (worldPositionStays) transform_.SetPosition(world);
  // Comes last because it may run Awake, OnEnable or OnDisable, and those hooks must find the
  // parent, scene and position settled.
  UpdateActiveInHierarchy();
}

// Takes one name per round and skips empty parts, so "Bottom//Play" works like "Bottom/Play", and
// an empty path gives this object. Among children of the same name only the first that is not
// pending destruction is followed; there is no backtracking.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& c : current->children_)
      if (c->name_ == part && !c->IsDestroyPending()) {
        next = c.get();
        break;
      }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

// Splits "Canvas/Home/Play" into the root name "Canvas" and the rest for Find. Unlike Find, it
// goes on to the next root of the same name when one leads to nothing active.
GameObject* GameObject::FindGlobal(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyScene()}) {
    for (int i = 0; i < scene->rootCount(); ++i) {
      GameObject* root = scene->GetRoot(i);
      if (root->name_ != first || !root->activeInHierarchy_ || root->IsDestroyPending()) continue;
      GameObject* found = rest.empty() ? root : root->Find(rest);
      if (found && found->activeInHierarchy_) return found;
    }
  }
  return nullptr;
}

bool GameObject::SendMessage(std::string_view method) {
  // A list of Ptrs, because a handler may add or delete components of this object during the
  // calls.
  std::vector<Ptr<Behaviour>> behaviours;
  for (auto& c : components_)
    if (auto* b = AsBehaviour(c.get())) behaviours.emplace_back(b);
  bool handled = false;
  // HandleMessage stands left of the || so that it still runs after an earlier behaviour has
  // handled the message.
  for (auto& b : behaviours)
    if (b && b->enabled()) handled = b->HandleMessage(method) || handled;
  return handled;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  const bool now = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : true);
  // Switching an object under an inactive parent changes activeSelf_ alone and ends here, with no
  // hooks.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    Lifecycle::Activated(*this);
  } else {
    Lifecycle::Deactivated(*this);
  }
}

// The owner must be set before Lifecycle::Attached, which reads it and may run Awake and OnEnable
// at once. Register comes first because it gives the order number under which Attached enters the
// behaviour for Start and Update.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  HierarchyVersion::Bump();
  if (raw->Is(ComponentKind::Behaviour)) {
    auto* b = static_cast<Behaviour*>(raw);
    Lifecycle::Register(b);
    Lifecycle::Attached(*b);
  }
}

// Runs no hooks; DestroyQueue::DeleteNow calls them beforehand. The component leaves the list
// before it is deleted, so its destructor does not meet a half-removed entry.
void GameObject::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  auto owned = std::move(*it);
  components_.erase(it);
  HierarchyVersion::Bump();
  owned.reset();
}

}  // namespace Platform
