/*
 * Keeps a control's tint in step with its state: disabled, pressed or normal. Pointer events set
 * the pressed flag and tint at once, while LateUpdate tints again so that changes to the fields or
 * to a canvas group show without any call.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyVersion.h"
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

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(); }

bool Selectable::GroupsAllowInteraction() const {
  // The cached pointers are raw, so they hold good just as long as the hierarchy version stands
  // still. The groups' flags are read afresh below.
  if (groupsVersion_ != HierarchyVersion::Current()) {
    groups_.clear();
    for (const GameObject* o = gameObject(); o; o = o->parent())
      for (auto& c : o->components())
        if (c->Is(ComponentKind::CanvasGroup)) groups_.push_back(static_cast<const CanvasGroup*>(c.get()));
    groupsVersion_ = HierarchyVersion::Current();
  }
  // Runs from this object upwards: a blocking group nearer than one with ignoreParentGroups still
  // wins, and groups beyond that one have no say.
  for (const CanvasGroup* g : groups_) {
    if (!g->enabled() || g->IsDestroyPending()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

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
  // Disabled outranks pressed, so a control switched off while held shows disabledColor.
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
