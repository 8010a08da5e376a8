// Scrolls a content rect inside a viewport by pointer drags, clamped to the content's edges.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace Platform {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  std::string_view TypeName() const override { return "ScrollRect"; }
  void Fields(FieldVisitor& v) override;

  Ptr<GameObject> content;
  Ptr<GameObject> viewport;  // default: this object
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  UIEvent<Vector2> onValueChanged;

  // 0..1 on each axis: (0, 0) shows the lower-left end of the content, (1, 1) the upper-right.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  Rect ViewRectInContentParent() const;
  Rect ContentRectInContentParent() const;
  void Clamp();
  bool dragging_ = false;
};

}  // namespace Platform
