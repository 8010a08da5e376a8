// Base of the interactive controls: interactable (also gated by canvas groups) and the colour
// tint of the target graphic for normal, pressed and disabled states.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Ptr.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };

  void Fields(FieldVisitor& v) override;

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ptr<Graphic> targetGraphic;  // default: the graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

  // interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  void ApplyTint();
  bool pressed_ = false;

 private:
  // The canvas groups on this object and above, listed once per hierarchy change: the tint
  // follows them every frame without a walk up the tree.
  bool GroupsAllowInteraction() const;
  mutable std::vector<const class CanvasGroup*> groups_;
  mutable uint64_t groupsVersion_ = 0;
};

}  // namespace Platform
