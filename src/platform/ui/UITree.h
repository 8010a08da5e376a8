// Walks the scene for the graphics of every active canvas and puts them in draw order:
// (sorting layer, sorting order, canvas in hierarchy order, graphic in hierarchy order).
// The renderer draws this list; the event system raycasts it from the top down.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace Platform {

class Graphic;
class Canvas;

struct UIDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the sorting canvas
  Matrix2D world;            // local to canvas units
  Rect rect;                 // local rect
  float alpha = 1;           // product of the canvas groups above
  bool blocksRaycasts = true;
  bool interactable = true;
  bool clipped = false;
  Rect clip;  // canvas units, when clipped
  int layer = 0, order = 0, canvasIndex = 0, index = 0;
};

namespace UITree {
// Every active, enabled graphic under an active canvas, in draw order (bottom first).
void Collect(std::vector<UIDrawItem>& out);
// The same items in hierarchy order, unsorted (item.index is the place in that order).
void CollectInHierarchyOrder(std::vector<UIDrawItem>& out);
// Whether `a` is drawn before `b` (the draw order of Collect).
bool DrawnBefore(const UIDrawItem& a, const UIDrawItem& b);
// Whether a canvas point lies inside the item's rect and clip.
bool Contains(const UIDrawItem& item, Vector2 canvasPoint);
}  // namespace UITree

}  // namespace Platform
