// Position, rotation and scale of a game object, with the rectangle of the UI canvas:
// size, pivot and anchors in canvas units (origin lower left, y up, 1080 x 1920 reference).
#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace Platform {

class GameObject;

class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  // Offset of the pivot from the anchor reference point inside the parent's rectangle.
  Vector2 anchoredPosition;
  // Size beyond the anchored span (with equal anchors this is the size).
  Vector2 sizeDelta{100, 100};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vector2 localScale{1, 1};

  GameObject* gameObject() const { return owner_; }
  RectTransform* parent() const;

  // The rectangle in local space: relative to this object's own pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Sets sizeDelta so that the rectangle has this size under the current anchors.
  void SetSize(Vector2 size);
  // Stretches to fill the parent: anchors 0..1, no offsets.
  void Stretch();

  Matrix2D LocalToParent() const;
  Matrix2D LocalToWorld() const;
  Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  // World position of the pivot (canvas units); setting it moves anchoredPosition.
  Vector2 position() const { return LocalToWorld().Apply({0, 0}); }
  void SetPosition(Vector2 world);
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
  // Lower-left, upper-left, upper-right, lower-right corners in world space.
  std::array<Vector2, 4> GetWorldCorners() const;
  // The product of the scales up the hierarchy (rotation ignored).
  Vector2 lossyScale() const;

  // The screen rectangle in which root objects lay out (the canvas reference size).
  static Vector2 RootSize();
  static void SetRootSize(Vector2 size);

 private:
  Rect ParentRect() const;
  GameObject* owner_;
};

}  // namespace Platform
