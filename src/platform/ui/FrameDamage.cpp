/*
 * Decides how much of the canvas must be redrawn by comparing each item's hash and screen
 * rectangle with those of the previous call. Compare swaps the two print lists, refills the
 * current one and picks a result; for a partial one AddRect gathers old and new rectangles into
 * separate areas. The state carries over between calls, so rects() and BoundsOf() answer for the
 * latest Compare.
 */
#include "platform/ui/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Sprite.h"

namespace Platform {

namespace {

// FNV-1a.
struct Hash {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    Add(&v, sizeof v);
  }
};

uint64_t HashOf(const UIDrawItem& item, const UIMesh& mesh) {
  Hash h;
  h.Add(item.graphic);
  h.Add(item.world);
  h.Add(item.alpha);
  h.Add(item.clipped);
  if (item.clipped) h.Add(item.clip);
  h.Add(mesh.texture);
  // A texture can change while its address stays the same, so its version is hashed too.
  if (mesh.texture) h.Add(mesh.texture->version());
  h.Add(mesh.sdlTexture);
  if (!mesh.vertices.empty()) h.Add(mesh.vertices.data(), mesh.vertices.size() * sizeof(UIVertex));
  if (!mesh.indices.empty()) h.Add(mesh.indices.data(), mesh.indices.size() * sizeof(int));
  return h.h;
}

// The item's pixels: its mesh's screen bounds, cut by its clip and the viewport, with a pixel
// of margin for rounding and filtering.
SDL_Rect ScreenBounds(const UIDrawItem& item, const UIMesh& mesh, const ScreenMapping& map) {
  if (mesh.indices.empty() || mesh.vertices.empty() || item.alpha <= 0) return {0, 0, 0, 0};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const UIVertex& v : mesh.vertices) {
    const Vector2 p = map.ToScreen(item.world.Apply(v.position));
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  if (item.clipped) {
    // Canvas y grows upward and screen y downward, so the clip's upper-left screen corner comes
    // from y + height.
    const Vector2 a = map.ToScreen({item.clip.x, item.clip.y + item.clip.height});
    const Vector2 b = map.ToScreen({item.clip.x + item.clip.width, item.clip.y});
    x0 = std::max(x0, a.x), y0 = std::max(y0, a.y), x1 = std::min(x1, b.x), y1 = std::min(y1, b.y);
  }
  const Rect& vp = map.viewport;
  x0 = std::max(x0, vp.x), y0 = std::max(y0, vp.y);
  x1 = std::min(x1, vp.x + vp.width), y1 = std::min(y1, vp.y + vp.height);
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  const int vx0 = static_cast<int>(vp.x), vy0 = static_cast<int>(vp.y);
  const int vx1 = vx0 + static_cast<int>(std::lround(vp.width)), vy1 = vy0 + static_cast<int>(std::lround(vp.height));
  // A span from 10.4 to 20.2 becomes 9 to 22: rounded outward, widened by one on each side, then
  // held inside the viewport.
  const int ix0 = std::max(vx0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(vy0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(vx1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(vy1, static_cast<int>(std::ceil(y1)) + 1);
  if (ix1 <= ix0 || iy1 <= iy0) return {0, 0, 0, 0};
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Whether two rectangles overlap or lie within `gap` pixels of each other.
bool Near(const SDL_Rect& a, const SDL_Rect& b, int gap) {
  // With a gap of 8, a rectangle ending at 10 is near one starting at 17 (9 < 10) but not one
  // starting at 18.
  return a.x - gap < b.x + b.w && b.x - gap < a.x + a.w && a.y - gap < b.y + b.h && b.y - gap < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

void FrameDamage::AddRect(SDL_Rect r) {
  if (Empty(r)) return;
  // Merge with every rectangle it touches, until it touches none.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects_.size(); ++i)
      if (Near(rects_[i], r, 8)) {
        r = Union(rects_[i], r);
        rects_.erase(rects_.begin() + static_cast<long>(i));
        merged = true;
        // The grown rectangle may now reach ones already passed over, so the search starts again
        // from the first.
        break;
      }
  }
  rects_.push_back(r);
}

FrameDamage::Result FrameDamage::Compare(const std::vector<UIDrawItem>& items, const std::vector<UIMesh>& meshes,
                                         const ScreenMapping& map, Color clearColor, bool force) {
  // The previous frame's prints move to last_, and the loop below overwrites every entry of
  // current_. meshes[i] must belong to items[i].
  std::swap(last_, current_);
  current_.resize(items.size());
  bool sameOrder = hasLast_ && last_.size() == items.size();
  bool unchanged = sameOrder;
  for (size_t i = 0; i < items.size(); ++i) {
    current_[i] = {items[i].graphic, HashOf(items[i], meshes[i]), ScreenBounds(items[i], meshes[i], map)};
    // Prints are compared index by index, which only makes sense while the same graphics come in
    // the same order; one difference leads to a full frame.
    if (sameOrder && last_[i].graphic != items[i].graphic) sameOrder = unchanged = false;
    if (unchanged && last_[i].hash != current_[i].hash) unchanged = false;
  }
  Hash frame;
  frame.Add(map.viewport);
  frame.Add(map.output);
  frame.Add(clearColor);
  const bool sameFrame = hasLast_ && frame.h == lastFrameHash_;
  lastFrameHash_ = frame.h;
  hasLast_ = true;

  rects_.clear();
  Result result = Result::Full;
  if (!force && sameFrame && unchanged) {
    result = Result::Unchanged;
  } else if (!force && sameFrame && sameOrder) {
    for (size_t i = 0; i < items.size(); ++i)
      if (last_[i].hash != current_[i].hash) {
        // Both rectangles are needed: the old one to repaint what the item covered, the new one to
        // draw it where it is now.
        AddRect(last_[i].bounds);
        AddRect(current_[i].bounds);
      }
    long area = 0;
    for (const SDL_Rect& r : rects_) area += static_cast<long>(r.w) * r.h;
    // Half the viewport or more counts as full: out of 10000 pixels, 4900 stay partial and 5000 do
    // not.
    result = area * 2 < static_cast<long>(map.viewport.width * map.viewport.height) ? Result::Partial : Result::Full;
  }
  if (result != Result::Partial) rects_.clear();
  return result;
}

}  // namespace Platform
