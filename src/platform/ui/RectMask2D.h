// Clips the graphics below it (drawing and pointer hits) to its rectangle, axis-aligned on
// screen. Masks nest: a graphic is clipped to the intersection of every mask above it.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace Platform {

class RectMask2D : public Behaviour {
 public:
  RectMask2D() { MarkKind(ComponentKind::RectMask); }
  std::string_view TypeName() const override { return "RectMask2D"; }

  // The clip rectangle in canvas (world) units: the bounds of the rect's world corners.
  Rect canvasRect() const;
};

template <>
struct KindOf<RectMask2D> {
  static constexpr uint16_t value = static_cast<uint16_t>(ComponentKind::RectMask);
};

}  // namespace Platform
