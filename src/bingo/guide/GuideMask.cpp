/*
 * Draws the overlay as one rectangle, or as up to four bands that leave a hole open. The setters
 * reduce their input to a centre and half sizes in local space, and PopulateMesh turns those into
 * geometry, moving the hole's edges to whole pixels on the way. The stored values stay unrounded.
 */
#include "bingo/guide/GuideMask.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRenderer.h"

namespace BINGO {

using Platform::Rect;
using Platform::Vector2;

void GuideMask::Fields(Platform::FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("_Center", _Center);
  v.Field("_Width", _Width);
  v.Field("_Height", _Height);
}

void GuideMask::SetMaskRect(Vector2 position, Vector2 size) {
  _Center = position;
  // A size of 200 x 100 is stored as 100 and 50. A negative size becomes 0, which means no hole.
  _Width = std::max(0.f, size.x / 2);
  _Height = std::max(0.f, size.y / 2);
}

void GuideMask::SetMaskWorldRect(Vector2 worldMin, Vector2 worldMax) {
  const Vector2 a = transform().InverseTransformPoint(worldMin);
  const Vector2 b = transform().InverseTransformPoint(worldMax);
  // A mirrored transform can swap the corners, hence the absolute values: local corners (30, 10)
  // and (10, 50) give centre (20, 30) and size 20 x 40.
  SetMaskRect({(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

Rect GuideMask::Hole() const {
  if (!HasHole()) return {};
  return {_Center.x - _Width, _Center.y - _Height, _Width * 2, _Height * 2};
}

void GuideMask::PopulateMesh(Platform::UIMesh& mesh, const Platform::UIDrawContext&) {
  mesh.Clear();
  const Rect r = transform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  const Platform::Color c = DrawColor();
  const Rect uv{0, 0, 1, 1};
  if (!HasHole()) {
    mesh.AddRect(r, uv, c);
    return;
  }
  // Four bands around the hole, clipped to the overlay. Their shared edges lie on whole output
  // pixels: an edge inside a pixel row would be drawn by both bands, a dark seam across the screen.
  const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  const Rect h = Hole();
  // Takes one local coordinate to screen pixels, rounds it there and converts it back. At 1.5
  // pixels per unit with no offset, 101 maps to 151.5, rounds to 152 and returns as about 101.33.
  const auto snap = [this](float v, bool vertical) {
    Platform::Vector2 screen = Platform::UIRenderer::CanvasToScreen(
        transform().TransformPoint(vertical ? Vector2{0, v} : Vector2{v, 0}));
    (vertical ? screen.y : screen.x) = std::round(vertical ? screen.y : screen.x);
    const Vector2 back = transform().InverseTransformPoint(Platform::UIRenderer::ScreenToCanvas(screen));
    return vertical ? back.y : back.x;
  };
  // Clamping handles a hole that reaches past the overlay. With the hole wholly to the left, hx0
  // and hx1 both equal x0, so the left band vanishes and the right one spans the full width.
  const float hx0 = std::clamp(snap(h.x, false), x0, x1), hx1 = std::clamp(snap(h.x + h.width, false), x0, x1);
  const float hy0 = std::clamp(snap(h.y, true), y0, y1), hy1 = std::clamp(snap(h.y + h.height, true), y0, y1);
  auto band = [&](float ax, float ay, float bx, float by) {
    // A band without area, such as beside a hole touching the border, is left out.
    if (bx > ax && by > ay) mesh.AddRect({ax, ay, bx - ax, by - ay}, uv, c);
  };
  // The lower and upper bands take the full width and the side bands only the hole's height, so
  // the corners are covered once; an overlap would darken a translucent overlay.
  band(x0, y0, x1, hy0);    // below
  band(x0, hy1, x1, y1);    // above
  band(x0, hy0, hx0, hy1);  // left
  band(hx1, hy0, x1, hy1);  // right
}

}  // namespace BINGO
