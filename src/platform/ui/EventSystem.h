// Pointer and key events to the UI. A pointer down goes to the topmost raycast target under
// the point (draw order, canvas groups, clipping); down, up, click and drag each go to the
// nearest handler of that kind from the hit object up the hierarchy. Down and up reach every
// handler of their kind on that object (a button and its press feedback).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {

class GameObject;
class Graphic;

enum class Key { Backspace, Return, Escape };

class EventSystem {
 public:
  // Movement (canvas units) from the press after which a press turns into a drag.
  static float dragThreshold;

  // The topmost graphic that catches rays at a canvas point, or null.
  static Graphic* RaycastTop(Vector2 canvasPoint);

  // Delivered at once (tests, the bot, the queue below).
  static void PointerDown(Vector2 canvasPoint, int pointerId = 0);
  static void PointerMove(Vector2 canvasPoint, int pointerId = 0);
  static void PointerUp(Vector2 canvasPoint, int pointerId = 0);
  static void TextInput(std::string_view utf8);
  static void KeyDown(Key key);

  // Queued by the window backend, delivered in the input phase of the next frame.
  static void QueuePointerDown(Vector2 canvasPoint, int pointerId = 0);
  static void QueuePointerMove(Vector2 canvasPoint, int pointerId = 0);
  static void QueuePointerUp(Vector2 canvasPoint, int pointerId = 0);
  static void QueueText(std::string text);
  static void QueueKey(Key key);
  // The input-phase system: delivers the queue.
  static void ProcessQueue();

  // The selected object (a focused input field), or null.
  static GameObject* selected();
  static void SetSelected(GameObject* object);
  // True while a focused input field wants text (the window backend turns SDL text input on).
  static bool wantsTextInput();

  // Drops presses, selection and queued events (engine reset).
  static void Reset();
};

}  // namespace Platform
