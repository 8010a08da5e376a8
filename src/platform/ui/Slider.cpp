/*
 * Holds a value between two bounds and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and passes through Set like every other
 * change, which limits it, redraws and notifies. Direction is applied twice, once when drawing and
 * once when reading the pointer, and the two must agree for the handle to follow the pointer.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Platform {

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("fillRect", fillRect);
  v.Field("handleRect", handleRect);
  v.Field("direction", direction);
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("wholeNumbers", wholeNumbers);
  // The value is visited after the bounds and wholeNumbers because Set limits and rounds with
  // them. Going through a copy lets a changed value take that path, without a notification.
  float val = value_;
  v.Field("value", val);
  if (val != value_) SetValueWithoutNotify(val);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * Clamp01(n)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  // Bounds may be given in reverse order; std::clamp needs them sorted.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Visuals are updated even for an unchanged value, since the bounds may have moved, and before
  // listeners run.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  // With n = 0.25 and RightToLeft, a plain fill spans 0.75 to 1 and the handle sits at 0.75.
  const float n = normalizedValue();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (fillRect) {
    auto& t = fillRect->transform();
    // A filled image along the slider's axis is cut, not squeezed: it keeps the track's shape.
    Image* image = fillRect->GetComponent<Image>();
    const auto along = horizontal ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
    if (image && image->type == Image::Type::Filled && image->fillMethod == along) {
      set(t.anchorMin, 0);
      set(t.anchorMax, 1);
      image->fillAmount = n;
      image->fillOrigin = reversed ? 1 : 0;
    } else {
      set(t.anchorMin, reversed ? 1 - n : 0);
      set(t.anchorMax, reversed ? 1 : n);
    }
  }
  if (handleRect) {
    auto& t = handleRect->transform();
    const float at = reversed ? 1 - n : n;
    set(t.anchorMin, at);
    set(t.anchorMax, at);
  }
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
  // The track is the fill's parent (or this object's rect).
  GameObject* track = fillRect && fillRect->parent() ? fillRect->parent()
                      : handleRect && handleRect->parent() ? handleRect->parent()
                                                           : gameObject();
  // The parent is measured because the fill and the handle themselves move with the value.
  const auto& t = track->transform();
  const Vector2 local = t.InverseTransformPoint(canvasPoint);
  const Rect r = t.rect();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // The rect's origin need not be 0: with x = -100 and width 200, a local x of -50 gives 0.25, or
  // 0.75 once reversed. Points beyond the ends are limited by SetNormalizedValue.
  float n = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace Platform
