// Pointer handler interfaces. The event system delivers each event to the nearest active,
// enabled behaviour implementing the interface, from the hit graphic up the hierarchy.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // canvas units
  Vector2 pressPosition;  // where the pointer went down
  Vector2 delta;          // movement since the last event
  Ptr<GameObject> pointerPress;  // the object that received the down
  Ptr<GameObject> pointerDrag;   // the object receiving drags
  Ptr<GameObject> hit;           // the graphic under the pointer now
  bool dragging = false;
  bool eligibleForClick = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Selected by a click (input fields); deselected when another click lands elsewhere.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace Platform
