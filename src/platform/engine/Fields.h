// The one list of a component's fields. Layout templates read it, the JSON writer writes it,
// and records can use it: each component implements Component::Fields(FieldVisitor&) once.
//
//   void Fields(FieldVisitor& v) override {
//     v.Field("mPlayButton", mPlayButton);   // Ptr<Button>: an object path in the template
//     v.Field("speed", speed);               // plain values
//     v.Field("sprite", sprite);             // std::shared_ptr<Sprite>: a resource name
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {

// A reference to another object of the tree, resolved from a path.
struct ReferenceSlot {
  std::string_view type;                     // what it expects ("GameObject" or a component type)
  std::function<bool(GameObject*)> set;      // false when the object lacks the expected component
  std::function<GameObject*()> get;          // the object referred to now (may be null)
};

struct ReferenceListSlot {
  std::string_view type;
  std::function<void()> clear;
  std::function<bool(GameObject*)> add;
  std::function<std::vector<GameObject*>()> get;
};

// A resource by name: a sprite, a font, an audio clip, a text. Asset types declare
// `static constexpr std::string_view AssetType` and `const std::string& name() const`.
struct AssetSlot {
  std::string_view type;
  std::function<void(std::shared_ptr<void>)> set;
  std::function<std::string()> getName;
};

// "Platform::Image" -> "Image": the class name without its namespaces.
std::string ReadableTypeName(const char* mangled);

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(std::string_view name, bool& v) = 0;
  virtual void Field(std::string_view name, int& v) = 0;
  virtual void Field(std::string_view name, int64_t& v) = 0;
  virtual void Field(std::string_view name, float& v) = 0;
  virtual void Field(std::string_view name, double& v) = 0;
  virtual void Field(std::string_view name, std::string& v) = 0;
  virtual void Field(std::string_view name, Vector2& v) = 0;
  virtual void Field(std::string_view name, Color& v) = 0;
  virtual void Field(std::string_view name, std::vector<int>& v) = 0;
  virtual void Field(std::string_view name, std::vector<float>& v) = 0;
  virtual void Field(std::string_view name, std::vector<std::string>& v) = 0;
  virtual void Reference(std::string_view name, const ReferenceSlot& slot) = 0;
  virtual void ReferenceList(std::string_view name, const ReferenceListSlot& slot) = 0;
  virtual void Asset(std::string_view name, const AssetSlot& slot) = 0;

  template <class E>
    requires std::is_enum_v<E>
  void Field(std::string_view name, E& e) {
    int v = static_cast<int>(e);
    Field(name, v);
    e = static_cast<E>(v);
  }

  template <class T>
  void Field(std::string_view name, Ptr<T>& p) {
    Reference(name, ReferenceSlot{TypeOf<T>(), [&p](GameObject* o) { return Resolve(o, p); },
                                  [&p]() { return ObjectOf(p.Get()); }});
  }

  template <class T>
  void Field(std::string_view name, std::vector<Ptr<T>>& list) {
    ReferenceList(name, ReferenceListSlot{TypeOf<T>(), [&list] { list.clear(); },
                                          [&list](GameObject* o) {
                                            Ptr<T> p;
                                            if (!Resolve(o, p)) return false;
                                            list.push_back(p);
                                            return true;
                                          },
                                          [&list] {
                                            std::vector<GameObject*> out;
                                            for (auto& p : list) out.push_back(ObjectOf(p.Get()));
                                            return out;
                                          }});
  }

  template <class A>
    requires requires { A::AssetType; }
  void Field(std::string_view name, std::shared_ptr<A>& asset) {
    Asset(name, AssetSlot{A::AssetType, [&asset](std::shared_ptr<void> a) { asset = std::static_pointer_cast<A>(a); },
                          [&asset] { return asset ? asset->name() : std::string(); }});
  }

 private:
  template <class T>
  static std::string_view TypeOf() {
    if constexpr (std::is_same_v<T, GameObject>) {
      return "GameObject";
    } else {
      static const std::string name = ReadableTypeName(typeid(T).name());
      return name;
    }
  }
  template <class T>
  static bool Resolve(GameObject* o, Ptr<T>& p) {
    if (!o) {
      p = nullptr;
      return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      p = o;
      return true;
    } else {
      T* c = o->GetComponent<T>();
      p = c;
      return c != nullptr;
    }
  }
  template <class T>
  static GameObject* ObjectOf(T* t) {
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return t;
    else return t->gameObject();
  }
};

}  // namespace Platform
