/*
 * Turns pointer, text and key events into handler calls on game objects. Events arrive directly or
 * through the queue, which ProcessQueue replays in order through the same direct functions. A
 * press is hit-tested, moves the selection and records its press and drag owners under the pointer
 * id; later moves and the release work from that record. Text and editing keys go to the selected
 * object's focused input field instead. All of this shares the one EventState returned by S().
 */
#include "platform/ui/EventSystem.h"

#include <deque>
#include <map>
#include <variant>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UISystems.h"
#include "platform/ui/UITree.h"

namespace Platform {

float EventSystem::dragThreshold = 10;

namespace {

struct PointerEvent {
  enum Kind { Down, Move, Up } kind;
  Vector2 point;
  int id;
};
struct TextEvent {
  std::string text;
};
using QueuedEvent = std::variant<PointerEvent, TextEvent, Key>;

struct Pointer {
  PointerEventData data;
  bool down = false;
};

// Pointers are keyed by id, so several fingers can be pressed at once, each with its own record.
// The items list is kept between hit tests so that its storage can be reused.
struct EventState {
  std::map<int, Pointer> pointers;
  std::deque<QueuedEvent> queue;
  Ptr<GameObject> selected;
  std::vector<UIDrawItem> items;
};

EventState& S() {
  static EventState s;
  return s;
}

// The nearest active, enabled behaviour implementing I, from `from` up the hierarchy.
template <class I>
I* FindHandler(GameObject* from, GameObject** owner = nullptr) {
  // The walk passes over objects without a usable handler. When none is found, owner is left
  // untouched, so callers set it to null first.
  for (GameObject* o = from; o; o = o->parent()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      auto* b = AsBehaviour(c.get());
      if (!b || !b->enabled() || b->IsDestroyPending()) continue;
      if (auto* h = dynamic_cast<I*>(b)) {
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}

// Every active, enabled behaviour implementing I on `o` (a button and its press feedback both
// hear the same press).
template <class I>
std::vector<I*> HandlersOn(GameObject* o) {
  // The list is complete before any handler is called, so a handler that adds a component to the
  // object does not disturb this loop.
  std::vector<I*> out;
  if (!o || !o->activeInHierarchy()) return out;
  for (auto& c : o->components()) {
    auto* b = AsBehaviour(c.get());
    if (b && b->enabled() && !b->IsDestroyPending())
      if (auto* h = dynamic_cast<I*>(b)) out.push_back(h);
  }
  return out;
}

// Like HandlersOn, but stops at the first match in component order; used for events that a single
// handler takes.
template <class I>
I* HandlerOn(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return nullptr;
  for (auto& c : o->components()) {
    auto* b = AsBehaviour(c.get());
    if (b && b->enabled() && !b->IsDestroyPending())
      if (auto* h = dynamic_cast<I*>(b)) return h;
  }
  return nullptr;
}

// Calls `hook` of a handler (when there is one); what it throws is reported with the
// handler's component, and the event goes on.
template <class H, class M, class... Args>
void Deliver(H* handler, std::string_view hook, M method, Args&... args) {
  // The handler interface need not derive from Object, so the dynamic_cast crosses over to the
  // component's Object side for the report.
  if (handler) Guarded(dynamic_cast<const Object*>(handler), hook, [&] { (handler->*method)(args...); });
}

template <class I, class M, class... Args>
void DeliverAll(GameObject* owner, std::string_view hook, M method, Args&... args) {
  for (I* handler : HandlersOn<I>(owner)) Deliver(handler, hook, method, args...);
}

GameObject* HitAt(Vector2 p) {
  Graphic* g = EventSystem::RaycastTop(p);
  return g ? g->gameObject() : nullptr;
}

void Select(GameObject* object) {
  auto& s = S();
  if (s.selected.Get() == object) return;
  GameObject* old = s.selected.Get();
  // The new selection is stored before either callback, so a handler that asks for the selected
  // object already sees the new one. Selecting the same object again returned earlier and sends
  // nothing.
  s.selected = object;
  Deliver(HandlerOn<ISelectHandler>(old), "OnDeselect", &ISelectHandler::OnDeselect);
  Deliver(HandlerOn<ISelectHandler>(object), "OnSelect", &ISelectHandler::OnSelect);
}

}  // namespace

Graphic* EventSystem::RaycastTop(Vector2 p) {
  // The hit drawn last, found without putting the whole list in draw order.
  auto& items = S().items;
  UITree::CollectInHierarchyOrder(items);
  const UIDrawItem* top = nullptr;
  for (const UIDrawItem& item : items) {
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
    // An item drawn before the best hit so far cannot win, so the point tests below are skipped
    // for it.
    if (top && UITree::DrawnBefore(item, *top)) continue;
    if (!UITree::Contains(item, p)) continue;
    // The graphic judges the point in its own space, so the canvas point is taken back through the
    // inverse of the item's world transform.
    if (!item.graphic->RaycastLocal(item.world.Inverse().Apply(p))) continue;
    top = &item;
  }
  return top ? top->graphic : nullptr;
}

void EventSystem::PointerDown(Vector2 p, int id) {
  UISystems::Ensure();
  Pointer& ptr = S().pointers[id];
  // A second press without a release ends the first one at its last position, so its handlers
  // still get their OnPointerUp.
  if (ptr.down) PointerUp(ptr.data.position, id);
  // Looked up again because PointerUp erases the entry, which leaves ptr dangling.
  Pointer& pointer = S().pointers[id];
  pointer = Pointer{};
  pointer.down = true;
  PointerEventData& e = pointer.data;
  e.pointerId = id;
  e.position = e.pressPosition = p;
  GameObject* hit = HitAt(p);
  e.hit = hit;

  // A press elsewhere deselects; a press on a selectable object selects it.
  GameObject* selectOwner = nullptr;
  FindHandler<ISelectHandler>(hit, &selectOwner);
  Select(selectOwner);

  GameObject* pressOwner = nullptr;
  FindHandler<IPointerDownHandler>(hit, &pressOwner);
  DeliverAll<IPointerDownHandler>(pressOwner, "OnPointerDown", &IPointerDownHandler::OnPointerDown, e);
  // With no press handler in the chain, the nearest click handler becomes the press owner, so an
  // object that handles only clicks can still be clicked. It comes after the delivery above
  // because such an object has no OnPointerDown to receive.
  if (!pressOwner) FindHandler<IPointerClickHandler>(hit, &pressOwner);
  e.pointerPress = pressOwner;
  e.eligibleForClick = pressOwner != nullptr;
  GameObject* dragOwner = nullptr;
  FindHandler<IDragHandler>(hit, &dragOwner);
  // Only noted here; OnBeginDrag waits until the pointer has moved far enough.
  e.pointerDrag = dragOwner;
}

void EventSystem::PointerMove(Vector2 p, int id) {
  auto it = S().pointers.find(id);
  // Movement without a press is ignored, so there are no hover events.
  if (it == S().pointers.end() || !it->second.down) return;
  PointerEventData& e = it->second.data;
  // Must be taken before position is overwritten; it is the step since the last event, not since
  // the press.
  e.delta = p - e.position;
  e.position = p;
  // Distance is measured from the press point, so many small moves add up to a drag. With a
  // threshold of 10, a press at (0, 0) moved to (6, 8) is exactly 10 away and starts one.
  if (!e.dragging && e.pointerDrag && Vector2::Distance(p, e.pressPosition) >= dragThreshold) {
    e.dragging = true;
    Deliver(HandlerOn<IBeginDragHandler>(e.pointerDrag.Get()), "OnBeginDrag", &IBeginDragHandler::OnBeginDrag, e);
    // A drag taken by another object cancels the press.
    if (e.pointerPress && e.pointerPress.Get() != e.pointerDrag.Get()) {
      // The pressed object gets its OnPointerUp now, so it does not stay pressed while, say, a
      // list around it scrolls. Clearing pointerPress then keeps the release from sending a second
      // one.
      DeliverAll<IPointerUpHandler>(e.pointerPress.Get(), "OnPointerUp", &IPointerUpHandler::OnPointerUp, e);
      e.pointerPress = nullptr;
      e.eligibleForClick = false;
    }
  }
  // The move that starts the drag also sends the first OnDrag, right after OnBeginDrag.
  if (e.dragging) Deliver(HandlerOn<IDragHandler>(e.pointerDrag.Get()), "OnDrag", &IDragHandler::OnDrag, e);
}

void EventSystem::PointerUp(Vector2 p, int id) {
  auto it = S().pointers.find(id);
  if (it == S().pointers.end() || !it->second.down) return;
  // A release away from the last known position counts as a move first, so a fast swipe can still
  // start a drag and cancel the click.
  if (p != it->second.data.position) PointerMove(p, id);
  it = S().pointers.find(id);
  // Copied and erased before any handler runs. The handlers work on the copy, and a nested
  // PointerUp for this id finds nothing to release twice.
  PointerEventData e = it->second.data;
  S().pointers.erase(it);
  e.position = p;
  GameObject* hit = HitAt(p);
  e.hit = hit;
  DeliverAll<IPointerUpHandler>(e.pointerPress.Get(), "OnPointerUp", &IPointerUpHandler::OnPointerUp, e);
  GameObject* clickOwner = nullptr;
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  // A click needs the release to lead to the same owner as the press. Sliding off a button before
  // letting go gives OnPointerUp but no click. An object that drags itself keeps its press, so it
  // may get a click and then OnEndDrag.
  if (e.eligibleForClick && clickOwner && clickOwner == e.pointerPress.Get())
    Deliver(HandlerOn<IPointerClickHandler>(clickOwner), "OnPointerClick", &IPointerClickHandler::OnPointerClick, e);
  if (e.dragging)
    Deliver(HandlerOn<IEndDragHandler>(e.pointerDrag.Get()), "OnEndDrag", &IEndDragHandler::OnEndDrag, e);
}

void EventSystem::TextInput(std::string_view utf8) {
  // Text is dropped unless the selected object has a focused input field.
  if (auto* field = HandlerOn<InputField>(S().selected.Get()); field && field->isFocused())
    Deliver(field, "AppendText", &InputField::AppendText, utf8);
}

void EventSystem::KeyDown(Key key) {
  // Escape is the back action whatever is selected, so it never reaches an input field.
  if (key == Key::Escape) {
    Input::NotifyBack();
    return;
  }
  auto* field = HandlerOn<InputField>(S().selected.Get());
  if (!field || !field->isFocused()) return;
  if (key == Key::Backspace) Deliver(field, "Backspace", &InputField::Backspace);
  if (key == Key::Return) Deliver(field, "DeactivateInputField", &InputField::DeactivateInputField);
}

// The Queue functions only store the event; hit testing waits for ProcessQueue and so uses the
// layout of that moment.
void EventSystem::QueuePointerDown(Vector2 p, int id) {
  UISystems::Ensure();
  S().queue.push_back(PointerEvent{PointerEvent::Down, p, id});
}
void EventSystem::QueuePointerMove(Vector2 p, int id) {
  UISystems::Ensure();
  // Consecutive moves of one pointer collapse into the last.
  auto& q = S().queue;
  // Only the newest entry is compared. A press, a key or another pointer's move in between stops
  // the merge, which keeps the order of events intact.
  if (!q.empty())
    if (auto* last = std::get_if<PointerEvent>(&q.back()); last && last->kind == PointerEvent::Move && last->id == id) {
      last->point = p;
      return;
    }
  q.push_back(PointerEvent{PointerEvent::Move, p, id});
}
void EventSystem::QueuePointerUp(Vector2 p, int id) {
  UISystems::Ensure();
  S().queue.push_back(PointerEvent{PointerEvent::Up, p, id});
}
void EventSystem::QueueText(std::string text) {
  UISystems::Ensure();
  S().queue.push_back(TextEvent{std::move(text)});
}
void EventSystem::QueueKey(Key key) {
  UISystems::Ensure();
  S().queue.push_back(key);
}

void EventSystem::ProcessQueue() {
  // The queue is taken out first, so events queued by a handler wait for the next call instead of
  // extending this loop. The clear gives the moved-from deque a known empty state.
  auto events = std::move(S().queue);
  S().queue.clear();
  for (auto& ev : events) {
    if (auto* p = std::get_if<PointerEvent>(&ev)) {
      if (p->kind == PointerEvent::Down) PointerDown(p->point, p->id);
      else if (p->kind == PointerEvent::Move) PointerMove(p->point, p->id);
      else PointerUp(p->point, p->id);
    } else if (auto* t = std::get_if<TextEvent>(&ev)) {
      TextInput(t->text);
    } else {
      KeyDown(std::get<Key>(ev));
    }
  }
}

GameObject* EventSystem::selected() { return S().selected.Get(); }
void EventSystem::SetSelected(GameObject* object) { Select(object); }

bool EventSystem::wantsTextInput() {
  auto* field = HandlerOn<InputField>(S().selected.Get());
  return field && field->isFocused();
}

// Forgets everything without calling handlers: open presses get no OnPointerUp and the selected
// object no OnDeselect.
void EventSystem::Reset() {
  auto& s = S();
  s.pointers.clear();
  s.queue.clear();
  s.selected = nullptr;
  s.items.clear();
}

}  // namespace Platform
