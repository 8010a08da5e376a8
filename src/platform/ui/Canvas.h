// The root of a drawn UI tree, or a nested canvas that sorts by itself (overrideSorting).
// Draw order: sorting layer (SortingLayers), then sortingOrder, then hierarchy order.
// A canvas at the root of a scene fills the screen (1080 x 1920 canvas units).
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace Platform {

class Canvas : public Behaviour {
 public:
  Canvas() { MarkKind(ComponentKind::Canvas); }
  std::string_view TypeName() const override { return "Canvas"; }
  void Fields(FieldVisitor& v) override;

  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // The draw index of sortingLayerName (0 for an unknown name, which is reported once).
  int sortingLayerIndex() const;
  // True when this canvas decides its own place in the draw order.
  bool isRootCanvas() const;
  // The canvas that decides the draw order of `object` (nearest root or overriding canvas).
  static Canvas* SortingCanvasOf(const GameObject* object);

  void Awake() override;
  void OnEnable() override;
};

// Marks a canvas as one that receives pointer events; kept for layouts that list it. Every
// canvas receives pointer events.
class GraphicRaycaster : public Behaviour {
 public:
  std::string_view TypeName() const override { return "GraphicRaycaster"; }
};

template <>
struct KindOf<Canvas> {
  static constexpr uint16_t value = static_cast<uint16_t>(ComponentKind::Canvas);
};

}  // namespace Platform
