// Alpha and interaction for a whole subtree; groups multiply down the hierarchy unless a
// group ignores its parents.
#pragma once

#include "platform/engine/Behaviour.h"

namespace Platform {

class CanvasGroup : public Behaviour {
 public:
  CanvasGroup() { MarkKind(ComponentKind::CanvasGroup); }
  std::string_view TypeName() const override { return "CanvasGroup"; }
  void Fields(FieldVisitor& v) override;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the enabled groups on `object` and above say.
  static float AlphaOf(const GameObject* object);
  static bool InteractableAt(const GameObject* object);
  static bool BlocksRaycastsAt(const GameObject* object);
};

template <>
struct KindOf<CanvasGroup> {
  static constexpr uint16_t value = static_cast<uint16_t>(ComponentKind::CanvasGroup);
};

}  // namespace Platform
