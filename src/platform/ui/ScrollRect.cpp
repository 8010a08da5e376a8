/*
 * Moves a content object so that different parts of it show through a viewport. Both rects are
 * first brought into the space of the content's parent, where they can be compared directly and
 * where a difference can be added straight to anchoredPosition. A drag shifts the content, lets
 * Clamp pull it back to the edges and then reports the normalized position; SetNormalizedPosition
 * runs the same mapping backwards. Nothing is cached between calls, so changes in layout are
 * picked up by the next call.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Platform {

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("movementType", movementType);
}

namespace {
// A rect of `of`, expressed in the local space of `space`.
Rect RectIn(const GameObject* of, const GameObject* space) {
  // Takes the smallest upright box around the transformed corners, so a rotated object yields a
  // box larger than itself.
  const auto corners = of->transform().GetWorldCorners();
  const Matrix2D m = space->transform().WorldToLocal();
  Vector2 lo = m.Apply(corners[0]), hi = lo;
  for (auto& c : corners) {
    const Vector2 p = m.Apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

Rect ScrollRect::ViewRectInContentParent() const {
  const GameObject* view = viewport ? viewport.Get() : gameObject();
  const GameObject* space = content && content->parent() ? content->parent() : gameObject();
  return RectIn(view, space);
}

Rect ScrollRect::ContentRectInContentParent() const {
  const GameObject* space = content->parent() ? content->parent() : gameObject();
  return RectIn(content.Get(), space);
}

Vector2 ScrollRect::normalizedPosition() const {
  if (!content) return {};
  const Rect view = ViewRectInContentParent(), c = ContentRectInContentParent();
  auto axis = [](float viewMin, float viewSize, float cMin, float cSize) {
    // Room is how far the content can travel. With a view at 0 of width 100 and content at -50 of
    // width 300, room is 200 and the result 50 / 200 = 0.25. Content that fits has no room and
    // reports 0, which also avoids dividing by zero.
    const float room = cSize - viewSize;
    if (room <= 0) return 0.f;
    return Clamp01((viewMin - cMin) / room);
  };
  return {axis(view.x, view.width, c.x, c.width), axis(view.y, view.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  if (!content) return;
  const Rect view = ViewRectInContentParent(), c = ContentRectInContentParent();
  Vector2 move;
  // Solves the formula of normalizedPosition for the content's edge, then subtracts the present
  // edge to get a move. An axis on which the content fits is left where it is.
  if (c.width > view.width) move.x = (view.x - (c.width - view.width) * Clamp01(p.x)) - c.x;
  if (c.height > view.height) move.y = (view.y - (c.height - view.height) * Clamp01(p.y)) - c.y;
  content->transform().anchoredPosition += move;
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::Clamp() {
  if (!content || movementType != MovementType::Clamped) return;
  const Rect view = ViewRectInContentParent(), c = ContentRectInContentParent();
  Vector2 move;
  auto axis = [](float viewMin, float viewSize, float cMin, float cSize) {
    // Content larger than the view may not leave a gap; smaller content stays at the top/left.
    if (cSize <= viewSize) return 0.f;
    const float cMax = cMin + cSize, viewMax = viewMin + viewSize;
    if (cMin > viewMin) return viewMin - cMin;
    if (cMax < viewMax) return viewMax - cMax;
    return 0.f;
  };
  move.x = axis(view.x, view.width, c.x, c.width);
  move.y = axis(view.y, view.height, c.y, c.height);
  // These two lines replace the 0 that axis returns for content that fits. The top is y + height
  // because y grows upwards.
  if (c.height <= view.height) move.y = (view.y + view.height) - (c.y + c.height);  // top edges meet
  if (c.width <= view.width) move.x = view.x - c.x;                                  // left edges meet
  content->transform().anchoredPosition += move;
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!content) return;
  // The pointer's movement in the content parent's space.
  const GameObject* space = content->parent() ? content->parent() : gameObject();
  const Matrix2D m = space->transform().WorldToLocal();
  // Subtracting two transformed points cancels the translation and leaves the movement with the
  // parent's scale and rotation applied.
  Vector2 d = m.Apply(e.position) - m.Apply(e.position - e.delta);
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  content->transform().anchoredPosition += d;
  // Clamping comes before the report, so listeners get the position the content ends up in.
  Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace Platform
