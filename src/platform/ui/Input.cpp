/*
 * Sends scripted pointer, text and key input to EventSystem and keeps the back press as a flag
 * that BeginFrame renews. Both click methods first ask RaycastTop what lies under the point and
 * AcceptsClick whether it would respond, and send events only if the click would land; Drag sends
 * its events unchecked.
 */
#include "platform/ui/Input.h"

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystems.h"

namespace Platform {

bool Input::backPressed = false;
bool Input::backPending_ = false;

namespace {

// The pointer id of scripted clicks, apart from the mouse and fingers.
constexpr int kScriptedPointer = -1;

// The click handler a press at this hit would reach, if it would accept the click.
bool AcceptsClick(GameObject* hit) {
  // Walks up from the hit object to the first enabled click handler, which decides alone: a
  // Selectable that is not interactable refuses the click and does not pass it to a parent.
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* b = AsBehaviour(c.get());
      if (!b || !b->enabled() || b->IsDestroyPending() || !dynamic_cast<IPointerClickHandler*>(b)) continue;
      if (auto* s = dynamic_cast<Selectable*>(b)) return s->IsInteractable();
      return true;
    }
  return false;
}

bool OnScreen(Vector2 p) {
  const Vector2 size = RectTransform::RootSize();
  return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

}  // namespace

Vector2 Input::ScreenPointOf(const GameObject* target) {
  const auto& t = target->transform();
  return t.TransformPoint(t.rect().center());
}

bool Input::Click(GameObject* target) {
  if (!target || target->IsDestroyPending() || !target->activeInHierarchy()) return false;
  const Vector2 p = ScreenPointOf(target);
  if (!OnScreen(p)) return false;
  Graphic* g = EventSystem::RaycastTop(p);
  if (!g) return false;
  GameObject* hit = g->gameObject();
  // A hit on a child, such as a button's label, counts as hitting the target.
  if (hit != target && !hit->IsChildOf(target)) return false;
  if (!AcceptsClick(hit)) return false;
  // The answer is settled before sending; target and hit are not read afterwards, as handlers may
  // destroy them.
  EventSystem::PointerDown(p, kScriptedPointer);
  EventSystem::PointerUp(p, kScriptedPointer);
  return true;
}

bool Input::ClickAt(Vector2 p) {
  if (!OnScreen(p)) return false;
  Graphic* g = EventSystem::RaycastTop(p);
  if (!g || !AcceptsClick(g->gameObject())) return false;
  EventSystem::PointerDown(p, kScriptedPointer);
  EventSystem::PointerUp(p, kScriptedPointer);
  return true;
}

void Input::Drag(Vector2 from, Vector2 to, int steps) {
  if (steps < 1) steps = 1;
  EventSystem::PointerDown(from, kScriptedPointer);
  // Four steps from 0 to 100 give moves at 25, 50, 75 and 100, so the last one lands on the end
  // point.
  for (int i = 1; i <= steps; ++i)
    EventSystem::PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps), kScriptedPointer);
  EventSystem::PointerUp(to, kScriptedPointer);
}

void Input::TypeText(std::string_view utf8) { EventSystem::TextInput(utf8); }
void Input::PressKey(Key key) { EventSystem::KeyDown(key); }

void Input::BeginFrame() {
  // A press between frames waits in backPending_ for this call; one made during a frame shows at
  // once, and the next call here clears it.
  backPressed = backPending_;
  backPending_ = false;
}

void Input::NotifyBack() {
  UISystems::Ensure();
  if (Application::inFrame()) backPressed = true;
  else backPending_ = true;
}

}  // namespace Platform
