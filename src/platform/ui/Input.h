// The input paths that tests, the bot and the window share. Input::Click sends a pointer down
// and up at the centre of an object's rect, through the same raycast a player's finger goes
// through, and says whether the click reached it.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/ui/EventSystem.h"

namespace Platform {

class GameObject;

class Input {
 public:
  // True for the frame after the platform's back (Escape) was pressed.
  static bool backPressed;

  // False (and nothing is sent) when the object is inactive, covered, clipped, blocked by a
  // canvas group, outside the screen or has no interactable click handler under the point.
  static bool Click(GameObject* target);
  // A click at a canvas point; true when a click handler took it.
  static bool ClickAt(Vector2 canvasPoint);
  // Down at `from`, `steps` moves to `to`, up at `to`, all at once.
  static void Drag(Vector2 from, Vector2 to, int steps = 8);
  // The canvas point a click on the object aims at: the centre of its world rect.
  static Vector2 ScreenPointOf(const GameObject* target);

  // Text for the focused input field, and keys (Escape is the back).
  static void TypeText(std::string_view utf8);
  static void PressKey(Key key);

  // The input-phase system: clears backPressed from the previous frame.
  static void BeginFrame();
  static void NotifyBack();

 private:
  static bool backPending_;
};

}  // namespace Platform
