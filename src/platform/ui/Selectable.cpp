#include "platform/ui/Selectable.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

void Selectable::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("transition", transition);
  v.Field("targetGraphic", targetGraphic);
  v.Field("normalColor", normalColor);
  v.Field("pressedColor", pressedColor);
  v.Field("disabledColor", disabledColor);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (targetGraphic && transition == Transition::ColorTint) targetGraphic->CrossFadeColor(Color::White());
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
  if (!targetGraphic || transition != Transition::ColorTint) return;
  const Color c = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
  targetGraphic->CrossFadeColor(c);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

}  // namespace Platform
