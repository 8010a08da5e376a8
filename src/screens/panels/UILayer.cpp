/*
 * Keeps an object's canvas in step with a sorting layer and order. Awake finds or adds the canvas,
 * stores it and applies both values. The setters record the new value first and pass it on only
 * while that canvas is alive, so a value set before Awake is not lost: Awake applies it.
 */
#include "screens/panels/UILayer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SortingLayers.h"

namespace BINGO {

std::string_view ToString(LayerSorting layer) {
  const auto i = static_cast<size_t>(layer);
  // An index past the end of the name table falls back to "Default" instead of reading outside it.
  return i < Platform::SortingLayers::Names.size() ? Platform::SortingLayers::Names[i] : "Default";
}

void UILayer::Fields(Platform::FieldVisitor& v) {
  v.Field("mLayer", mLayer);
  v.Field("mOrder", mOrder);
}

void UILayer::Awake() {
  Platform::Canvas* c = gameObject()->GetComponent<Platform::Canvas>();
  if (!c) {
    c = gameObject()->AddComponent<Platform::Canvas>();
    if (!gameObject()->GetComponent<Platform::GraphicRaycaster>())
      gameObject()->AddComponent<Platform::GraphicRaycaster>();
  }
  canvas_ = c;
  c->overrideSorting = true;
  c->sortingLayerName = std::string(ToString(mLayer));
  c->sortingOrder = mOrder;
}

void UILayer::SetLayerIndex(int order) {
  mOrder = order;
  if (canvas_.IsAlive()) canvas_->sortingOrder = order;
}

void UILayer::SetLayer(LayerSorting layer) {
  mLayer = layer;
  if (canvas_.IsAlive()) canvas_->sortingLayerName = std::string(ToString(layer));
}

}  // namespace BINGO
