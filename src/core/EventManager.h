// The game's string-keyed publish/subscribe bus. Listeners of events with no, one, two and
// three arguments live in separate name spaces; arguments travel as std::any and the
// listener takes out the type agreed for the event. All state is static and exists before
// any scene object (Application::Reset() empties it); the bus's scene object is needed only
// to run routine listeners. A listener added with an owner goes with that object.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basics/Action.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "platform/engine/Routine.h"

namespace BINGO {

class EventManager : public Platform::Behaviour {
 public:
  using Action0 = Action<>;
  // Listeners receive the arguments by reference; a lambda taking std::any by value works too.
  using Action1 = Action<const std::any&>;
  using Action2 = Action<const std::any&, const std::any&>;
  using Action3 = Action<const std::any&, const std::any&, const std::any&>;

  // Appends to the chain of that name; the same callback added twice runs twice.
  static void AddEventListener(const std::string& eventKey, Action0 callback);
  static void AddEventListener(const std::string& eventKey, Action1 callback);
  static void AddEventListener(const std::string& eventKey, Action2 callback);
  static void AddEventListener(const std::string& eventKey, Action3 callback);

  // Adds a listener that goes with `owner`: from the moment the owner is destroyed it no
  // longer runs, and the chain drops it at its next dispatch or change.
  static void AddEventListener(const std::string& eventKey, Action0 callback, const Platform::Object& owner);
  static void AddEventListener(const std::string& eventKey, Action1 callback, const Platform::Object& owner);
  static void AddEventListener(const std::string& eventKey, Action2 callback, const Platform::Object& owner);
  static void AddEventListener(const std::string& eventKey, Action3 callback, const Platform::Object& owner);

  // Removes the last occurrence of the callback; an emptied chain keeps its name.
  static void RemoveEventListener(std::string_view eventKey, const Action0& callback);
  static void RemoveEventListener(std::string_view eventKey, const Action1& callback);
  static void RemoveEventListener(std::string_view eventKey, const Action2& callback);
  static void RemoveEventListener(std::string_view eventKey, const Action3& callback);

  // Listeners of the name, of every arity, that can still run.
  static int ListenerCount(std::string_view eventKey);

  // Calls the chain synchronously, in the order the listeners were added; a listener added
  // or removed meanwhile counts from the next dispatch. An unknown name does nothing.
  static void DispatchEvent(std::string_view eventKey);
  static void DispatchEvent(std::string_view eventKey, std::any obj1);
  static void DispatchEvent(std::string_view eventKey, std::any obj1, std::any obj2);
  static void DispatchEvent(std::string_view eventKey, std::any obj1, std::any obj2, std::any obj3);

  // Routine listeners are one-shot sequences: once run to their end they end at once.
  static void AddEventListenerRoutine(const std::string& eventKey, Platform::Routine ie);
  // Runs the routine listeners of the name one after another on the bus's object, with one
  // frame between them, and returns at once. Throws std::out_of_range for a name without
  // routine listeners and std::logic_error when there is no bus object.
  static Platform::RoutineHandle DispatchEventRoutine(std::string_view eventKey);

  static EventManager* instance() { return instance_.Get(); }

  void Awake() override;
  std::string_view TypeName() const override { return "EventManager"; }

 private:
  struct RoutineListener {
    Platform::Routine routine;
    bool finished = false;
  };
  using RoutineListenerList = std::vector<std::shared_ptr<RoutineListener>>;
  static std::map<std::string, RoutineListenerList, std::less<>>& Routines();
  static Platform::Routine RunRoutines(RoutineListenerList list);

  static inline Platform::Ptr<EventManager> instance_;
  // Forgets every listener (on Application::Reset()).
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
