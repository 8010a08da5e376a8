#include "bingo/guide/GuideMask.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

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
  _Width = std::max(0.f, size.x / 2);
  _Height = std::max(0.f, size.y / 2);
}

void GuideMask::SetMaskWorldRect(Vector2 worldMin, Vector2 worldMax) {
  const Vector2 a = transform().InverseTransformPoint(worldMin);
  const Vector2 b = transform().InverseTransformPoint(worldMax);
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
  // Four bands around the hole, clipped to the overlay.
  const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  const Rect h = Hole();
  const float hx0 = std::clamp(h.x, x0, x1), hx1 = std::clamp(h.x + h.width, x0, x1);
  const float hy0 = std::clamp(h.y, y0, y1), hy1 = std::clamp(h.y + h.height, y0, y1);
  auto band = [&](float ax, float ay, float bx, float by) {
    if (bx > ax && by > ay) mesh.AddRect({ax, ay, bx - ax, by - ay}, uv, c);
  };
  band(x0, y0, x1, hy0);    // below
  band(x0, hy1, x1, y1);    // above
  band(x0, hy0, hx0, hy1);  // left
  band(hx1, hy0, x1, hy1);  // right
}

}  // namespace BINGO
