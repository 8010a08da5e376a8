/*
 * Works out where a rectangle lies from its anchors, pivot and offsets. No result is cached:
 * queries climb through parent() to the root, where g_rootSize takes the place of a parent
 * rectangle, so a changed field shows in the next call. rect() gives the extent, LocalToParent()
 * places the pivot, and LocalToWorld() chains those matrices upwards.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace Platform {

namespace {
Vector2 g_rootSize{1080, 1920};
}

Vector2 RectTransform::RootSize() { return g_rootSize; }
void RectTransform::SetRootSize(Vector2 size) { g_rootSize = size; }

RectTransform* RectTransform::parent() const {
  GameObject* p = owner_ ? owner_->parent() : nullptr;
  return p ? &p->transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
  if (RectTransform* p = parent()) return p->rect();
  // Roots lay out in the screen rectangle, whose origin is its lower-left corner.
  return {0, 0, g_rootSize.x, g_rootSize.y};
}

Rect RectTransform::rect() const {
  const Rect pr = ParentRect();
  // In a parent 1080 wide, anchors 0 and 1 with sizeDelta -20 give 1060; equal anchors cancel the
  // parent's size.
  const Vector2 size = pr.size() * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vector2 size) { sizeDelta = size - ParentRect().size() * (anchorMax - anchorMin); }

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Matrix2D RectTransform::LocalToParent() const {
  const Rect pr = ParentRect();
  // The parent's rectangle starts at its own pivot offset, not at zero: 200 wide with pivot 0.5,
  // it begins at -100.
  const Vector2 lo = pr.min() + pr.size() * anchorMin;
  const Vector2 hi = pr.min() + pr.size() * anchorMax;
  // Anchor reference: where the pivot sits when anchoredPosition is zero.
  const Vector2 ref = lo + (hi - lo) * pivot;
  // Scale and rotation act before the move, so both leave the pivot, the local origin, in place.
  return Matrix2D::Translate(ref + anchoredPosition) * Matrix2D::Rotate(localRotation) * Matrix2D::Scale(localScale);
}

Matrix2D RectTransform::LocalToWorld() const {
  const Matrix2D local = LocalToParent();
  if (RectTransform* p = parent()) return p->LocalToWorld() * local;
  return local;
}

void RectTransform::SetPosition(Vector2 world) {
  Vector2 inParent = world;
  if (RectTransform* p = parent()) inParent = p->WorldToLocal().Apply(world);
  const Vector2 current = LocalToParent().Apply({0, 0});
  // anchoredPosition adds directly to the translation in parent space, so shifting it by the
  // difference works under any anchors.
  anchoredPosition += inParent - current;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Matrix2D m = LocalToWorld();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

Vector2 RectTransform::lossyScale() const {
  Vector2 s = localScale;
  for (RectTransform* p = parent(); p; p = p->parent()) s = s * p->localScale;
  return s;
}

}  // namespace Platform
