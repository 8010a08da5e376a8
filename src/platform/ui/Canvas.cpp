/*
 * Decides which canvas governs an object's place in the draw order and which sorting layer that
 * canvas uses. SortingCanvasOf climbs the hierarchy and asks isRootCanvas of each enabled canvas
 * it meets.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Diagnostics.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UISystems.h"

namespace Platform {

void Canvas::Fields(FieldVisitor& v) {
  v.Field("overrideSorting", overrideSorting);
  v.Field("sortingLayerName", sortingLayerName);
  v.Field("sortingOrder", sortingOrder);
}

int Canvas::sortingLayerIndex() const {
  const int i = SortingLayers::IndexOf(sortingLayerName);
  if (i >= 0) return i;
  // One remembered name is shared by all canvases. This getter may run often, so a repeat of the
  // name last reported stays silent.
  static std::string reported;
  if (reported != sortingLayerName) {
    reported = sortingLayerName;
    Diagnostics::Warn("Unknown sorting layer '" + sortingLayerName + "' on canvas '" +
                      (gameObject() ? gameObject()->name() : std::string("?")) + "'; drawing it in Default");
  }
  return 0;
}

bool Canvas::isRootCanvas() const {
  if (overrideSorting) return true;
  // Starts at the parent, and disabled canvases above do not count: a canvas whose only canvas
  // ancestor is disabled is a root.
  for (GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::SortingCanvasOf(const GameObject* object) {
  // Passes over nested canvases without overrideSorting, since they sort with a canvas further up.
  for (const GameObject* o = object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) return c;
  return nullptr;
}

void Canvas::Awake() {
  // A canvas at the root of a scene is the screen.
  if (!gameObject()->parent()) transform().Stretch();
}

void Canvas::OnEnable() { UISystems::Ensure(); }

}  // namespace Platform
