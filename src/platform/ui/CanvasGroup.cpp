/*
 * Combines the canvas groups that apply to an object. The three queries share one upward walk,
 * ForGroups, and differ only in how they fold the groups: alphas are multiplied, the two flags
 * must all be true. With no group in force the result is 1 or true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Platform {

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}

namespace {
// Walks the enabled groups from `object` up; stops after a group that ignores its parents.
template <class F>
void ForGroups(const GameObject* object, F&& f) {
  for (const GameObject* o = object; o; o = o->parent())
    for (auto& c : o->components()) {
      // The kind check is what the static_cast below relies on.
      if (!c->Is(ComponentKind::CanvasGroup) || c->IsDestroyPending()) continue;
      const auto& g = static_cast<const CanvasGroup&>(*c);
      if (!g.enabled()) continue;
      f(g);
      // The group that ignores its parents has itself been counted already. Alpha 0.5 under a
      // parent of 0.8 gives 0.4, but 0.5 when the inner group ignores its parents.
      if (g.ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
  float a = 1;
  ForGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool yes = true;
  ForGroups(object, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool yes = true;
  ForGroups(object, [&](const CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
  return yes;
}

}  // namespace Platform
