// A part attached to a game object. Behaviours add the lifecycle; plain components only data.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;
class RectTransform;
class FieldVisitor;

// Kinds that the engine's walks test without a cast; a class marks its own in its constructor.
enum class ComponentKind : uint16_t {
  Behaviour = 1 << 0,
  Graphic = 1 << 1,
  Canvas = 1 << 2,
  CanvasGroup = 1 << 3,
  RectMask = 1 << 4,
  Button = 1 << 5,
};

// The kind that marks every T (and nothing else), for GetComponent<T> to test in place of a
// cast; none for types without one. Specialised beside each class that marks a kind.
template <class T>
struct KindOf {
  static constexpr uint16_t value = 0;
};

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  bool Is(ComponentKind kind) const { return (kinds_ & static_cast<uint16_t>(kind)) != 0; }
  bool HasKinds(uint16_t kinds) const { return (kinds_ & kinds) != 0; }
  RectTransform& transform() const;

  // The registered type name used by layout templates ("Image", "BingoTile").
  virtual std::string_view TypeName() const { return "Component"; }
  // Lists the fields that templates, records and the JSON writer can read and write.
  virtual void Fields(FieldVisitor&) {}

 protected:
  Component() = default;
  void MarkKind(ComponentKind kind) { kinds_ |= static_cast<uint16_t>(kind); }

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  uint16_t kinds_ = 0;
};

}  // namespace Platform
