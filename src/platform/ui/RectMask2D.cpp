/*
 * Computes a mask's clip rectangle as the smallest axis-aligned box around its world corners, so a
 * rotated mask clips to its larger enclosing box.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Platform {

Rect RectMask2D::canvasRect() const {
  const auto corners = transform().GetWorldCorners();
  Vector2 lo = corners[0], hi = corners[0];
  for (auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Platform
