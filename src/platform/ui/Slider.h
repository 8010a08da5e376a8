// A value between min and max, shown by a fill rect and a handle and set by pointer drags.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  std::string_view TypeName() const override { return "Slider"; }
  void Fields(FieldVisitor& v) override;

  Ptr<GameObject> fillRect;    // its anchors span 0 .. value along the direction
  Ptr<GameObject> handleRect;  // its anchors sit at the value
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 canvasPoint);
  float value_ = 0;
};

}  // namespace Platform
