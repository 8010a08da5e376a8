/*
 * Turns a sprite or a plain colour into triangles for the renderer. PopulateMesh takes the rect
 * from the transform and the sprite's part of the texture from SpriteUv, then branches: sliced
 * images go to AddSliced, radial fills to AddRadial and AddPolygonFan, and the rest become one
 * quad. Local y grows upward while v grows downward, so code that pairs the two has to flip one of
 * them.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Platform {

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite);
  v.Field("type", type);
  v.Field("fillMethod", fillMethod);
  v.Field("fillAmount", fillAmount);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillClockwise", fillClockwise);
  v.Field("preserveAspect", preserveAspect);
  v.Field("fillCenter", fillCenter);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  transform().SetSize(sprite->size());
}

namespace {

// Maps a local point inside `r` to the sprite's uv (v down).
struct UvMap {
  Rect r;
  Rect uv;  // top-left origin
  Vector2 operator()(Vector2 p) const {
    const float fx = r.width > 0 ? (p.x - r.x) / r.width : 0;
    const float fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height};
  }
};

Rect SpriteUv(const Sprite* s) {
  // Without a usable texture the whole 0..1 range is returned, which also avoids dividing by zero.
  if (!s || !s->texture() || s->texture()->width() == 0 || s->texture()->height() == 0) return {0, 0, 1, 1};
  const float tw = static_cast<float>(s->texture()->width()), th = static_cast<float>(s->texture()->height());
  const Rect& r = s->rect();
  // A 32 x 32 rect at (32, 0) in a 64 x 128 texture gives (0.5, 0, 0.5, 0.25).
  return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

Rect FitAspect(Rect r, Vector2 spriteSize, Vector2 pivot) {
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = spriteSize.x / spriteSize.y;
  // A square sprite in a 200 x 100 rect gets width 100, and with pivot 0.5 it moves right by 50.
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    const float h = r.width / aspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

// The first point is the hub of all the triangles, so the whole outline must be visible from it.
// AddRadial passes the centre, which holds even for sweeps past half a turn.
void AddPolygonFan(UIMesh& mesh, const std::vector<Vector2>& pts, const UvMap& uv, Color c) {
  if (pts.size() < 3) return;
  const int base = static_cast<int>(mesh.vertices.size());
  for (auto& p : pts) mesh.vertices.push_back({p, c, uv(p)});
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + static_cast<int>(i));
    mesh.indices.push_back(base + static_cast<int>(i) + 1);
  }
}

// The point where a ray from the centre at `angle` leaves the rect.
Vector2 EdgePoint(Rect r, float angle) {
  const Vector2 c = r.center();
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float hw = r.width / 2, hh = r.height / 2;
  float t = std::numeric_limits<float>::max();
  // The nearer edge wins. A direction almost parallel to a pair of edges skips that pair, which
  // avoids dividing by nearly zero.
  if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
  if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
  return {c.x + dx * t, c.y + dy * t};
}

void AddRadial(UIMesh& mesh, Rect r, float amount, int origin, bool clockwise, const UvMap& uv, Color c) {
  constexpr float pi = std::numbers::pi_v<float>;
  static constexpr float kStart[] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 2 * pi;
  const float dir = clockwise ? -1.f : 1.f;
  // The corners the sweep passes, in sweep order.
  const Vector2 ctr = r.center();
  std::vector<std::pair<float, Vector2>> corners;
  for (Vector2 k : {r.min(), Vector2{r.x, r.y + r.height}, r.max(), Vector2{r.x + r.width, r.y}}) {
    const float a = std::atan2(k.y - ctr.y, k.x - ctr.x);
    // s is the corner's angle past the start in the sweep's direction, brought into one full turn.
    // For a square with origin 0, clockwise and amount 0.25, the lower-left corner has s = pi/4,
    // inside the sweep of pi/2, so the outline runs centre, bottom middle, lower left, left
    // middle.
    float s = std::fmod((a - start) * dir, 2 * pi);
    if (s < 0) s += 2 * pi;
    if (s > 0 && s < sweep) corners.emplace_back(s, k);
  }
  std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Vector2> pts{ctr, EdgePoint(r, start)};
  for (auto& [s, k] : corners) pts.push_back(k);
  pts.push_back(EdgePoint(r, start + dir * sweep));
  AddPolygonFan(mesh, pts, uv, c);
}

void AddSliced(UIMesh& mesh, Rect r, const Sprite& s, Rect uvRect, bool fillCenter, Color c) {
  const SpriteBorder& b = s.border();
  float l = b.left, rt = b.right, bt = b.bottom, tp = b.top;
  // Borders larger than the rect shrink in proportion.
  if (l + rt > r.width && l + rt > 0) {
    // Borders of 20 and 20 in a width of 30 become 15 each.
    const float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.height && bt + tp > 0) {
    const float k = r.height / (bt + tp);
    bt *= k;
    tp *= k;
  }
  const Vector2 sz = s.size();
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  const float ys[4] = {r.y, r.y + bt, r.y + r.height - tp, r.y + r.height};
  // uv: u left to right, v top (0) to bottom (1) of the sprite rect.
  const float us[4] = {0, sz.x > 0 ? b.left / sz.x : 0, sz.x > 0 ? 1 - b.right / sz.x : 1, 1};
  // Both uv tables use the unshrunk borders, so a narrowed border shows its art squeezed, not cut
  // off.
  const float vs[4] = {1, sz.y > 0 ? 1 - b.bottom / sz.y : 1, sz.y > 0 ? b.top / sz.y : 0, 0};
  auto U = [&](int i) { return uvRect.x + us[i] * uvRect.width; };
  auto V = [&](int j) { return uvRect.y + vs[j] * uvRect.height; };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      mesh.AddQuad({xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}, {U(i), V(j)},
                   {U(i), V(j + 1)}, {U(i + 1), V(j + 1)}, {U(i + 1), V(j)}, c);
    }
}

}  // namespace

void Image::PopulateMesh(UIMesh& mesh, const UIDrawContext&) {
  mesh.Clear();
  const Color c = DrawColor();
  Rect r = transform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  mesh.texture = sprite ? sprite->texture().get() : nullptr;
  const Rect uvRect = SpriteUv(sprite.get());
  // Slicing fills the whole rect and ignores preserveAspect; a sliced image whose sprite has no
  // border falls through to a single quad.
  if (type == Type::Sliced && sprite && !sprite->border().IsZero()) {
    AddSliced(mesh, r, *sprite, uvRect, fillCenter, c);
    return;
  }
  if (preserveAspect && sprite) r = FitAspect(r, sprite->size(), transform().pivot);
  // Spans the full rect, so a partial fill uncovers the picture instead of squeezing it.
  const UvMap uv{r, uvRect};
  if (type != Type::Filled) {
    mesh.AddRect(r, uvRect, c);
    return;
  }
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    AddRadial(mesh, r, amount, fillOrigin, fillClockwise, uv, c);
    return;
  }
  Rect part = r;
  if (fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    // Half of a 100 wide rect filled from the right covers 50 to 100.
    if (fillOrigin == 1) part.x = r.x + r.width - part.width;
  } else {
    part.height = r.height * amount;
    if (fillOrigin == 1) part.y = r.y + r.height - part.height;
  }
  // a is the lower-left corner with the larger v and b the upper-right, so the uv rect starts at
  // b.y and is a.y - b.y high.
  const Vector2 a = uv(part.min()), b = uv(part.max());
  mesh.AddRect(part, {a.x, b.y, b.x - a.x, a.y - b.y}, c);
}

}  // namespace Platform
