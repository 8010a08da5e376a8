// A node of the scene tree: name, tag, active flag, owned children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an active object under `parent`, or as a root of the active scene.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down to this object: "Canvas/Home/Play".
  std::string HierarchyPath() const;
  std::string tag = "Untagged";

  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }
  Scene* scene() const;

  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (null: a root of its scene) as the last child.
  // With worldPositionStays the world position of the pivot is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a relative path of names ("Bottom/Play"); null when absent.
  GameObject* Find(std::string_view path) const;
  // Finds an active object by path from the roots of every loaded scene ("Canvas/Home").
  static GameObject* FindGlobal(std::string_view path);
  // A hidden, inactive root: build a tree under it, then move it to its place, so that every
  // Awake and OnEnable of the tree runs once the whole tree is there.
  static GameObject* StagingArea();
  bool IsChildOf(const GameObject* ancestor) const;

  // Calls the handlers named `method` on every enabled behaviour of this object; false when
  // none handled it.
  bool SendMessage(std::string_view method);

  void SetActive(bool value);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds a component that was made elsewhere (the template registry creates them by name).
  Component* AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = As<T>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = As<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  // A kind test where T has a kind, a cast otherwise.
  template <class T>
  static T* As(Component* c) {
    if constexpr (KindOf<T>::value != 0) return c->HasKinds(KindOf<T>::value) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
  }
  friend class Scene;
  friend class DestroyQueue;
  friend class Lifecycle;
  friend void DontDestroyOnLoad(GameObject* object);
  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  void RemoveComponent(Component* component);
  std::unique_ptr<GameObject> DetachFromOwner();
  void UpdateActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = As<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  RectTransform transform_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Platform
