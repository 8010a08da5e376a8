// A part attached to a game object. Behaviours add the lifecycle; plain components only data.
#pragma once

#include <string_view>

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;
class RectTransform;
class FieldVisitor;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  RectTransform& transform() const;

  // The registered type name used by layout templates ("Image", "BingoTile").
  virtual std::string_view TypeName() const { return "Component"; }
  // Lists the fields that templates, records and the JSON writer can read and write.
  virtual void Fields(FieldVisitor&) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace Platform
