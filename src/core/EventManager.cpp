/*
 * Keeps listeners in one static map per callback type and calls them synchronously on dispatch.
 * Adding and removing replace a chain rather than edit it, which lets listeners change the bus
 * while it is dispatching. A listener whose owner is gone is skipped, and it is dropped by the
 * next add or by the dispatch that met it. Routine listeners sit in a map of their own and run as
 * a coroutine on the object that Awake installs, so only they need a live instance.
 */
#include "core/EventManager.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace BINGO {

namespace {

// A listener, and the object it goes with when it has one.
template <class A>
struct Listener {
  A action;
  Platform::Ptr<Platform::Object> owner;
  // Tells a listener that never had an owner from one whose owner was destroyed; the pointer alone
  // could not.
  bool owned = false;
  bool Live() const { return !owned || owner.IsAlive(); }
};

// A chain is immutable once stored: adding or removing stores a new one, so a dispatch in
// progress keeps calling the listeners it started with.
template <class A>
using Chain = std::shared_ptr<const std::vector<Listener<A>>>;

// std::less<> lets find() take a string_view without building a string.
template <class A>
using ChainMap = std::map<std::string, Chain<A>, std::less<>>;

// Each callback type gets its own map, which is what keeps the arities apart. The map is built on
// first use, so listeners can be added during static initialisation too.
template <class A>
ChainMap<A>& Chains() {
  static ChainMap<A> map;
  return map;
}

// The chain's listeners whose owner is still there.
template <class A>
std::vector<Listener<A>> LiveListeners(const Chain<A>& chain) {
  std::vector<Listener<A>> out;
  if (!chain) return out;
  for (const auto& l : *chain)
    if (l.Live()) out.push_back(l);
  return out;
}

template <class A>
void Add(const std::string& key, Listener<A> listener) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  // Starting from the live listeners clears out dead ones here: three listeners, one with a
  // destroyed owner, become two plus the new one.
  auto next = std::make_shared<std::vector<Listener<A>>>(LiveListeners(it == map.end() ? nullptr : it->second));
  next->push_back(std::move(listener));
  map[key] = std::move(next);
}

template <class A>
void Add(const std::string& key, A callback) {
  // Both two-parameter Add templates match a Listener argument; the more specialised one, which
  // takes Listener<A>, wins, so this does not call itself.
  Add(key, Listener<A>{std::move(callback), nullptr, false});
}

template <class A>
void Add(const std::string& key, A callback, const Platform::Object& owner) {
  Add(key, Listener<A>{std::move(callback), const_cast<Platform::Object*>(&owner), true});
}

template <class A>
void Remove(std::string_view key, const A& callback) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  if (it == map.end() || !it->second) return;
  const auto& chain = *it->second;
  // Goes from the end, so of A, B, A the last A is removed. The test comes before the decrement,
  // so the unsigned index visits 2, 1, 0 and an empty chain ends at once.
  for (size_t i = chain.size(); i-- > 0;) {
    if (chain[i].action == callback) {
      auto next = std::make_shared<std::vector<Listener<A>>>(chain);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      // This may free the vector that `chain` refers to, so nothing may read it afterwards.
      it->second = std::move(next);
      return;
    }
  }
}

// Calls each listener of the chain that can still run, then drops those whose owner went.
template <class A, class... Args>
void Dispatch(std::string_view key, const Args&... args) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  if (it == map.end() || !it->second) return;
  // This copy of the shared pointer keeps the vector alive when a listener replaces the stored
  // chain or clears the map; the loop must not go through `it`.
  const Chain<A> chain = it->second;
  bool gone = false;
  for (const auto& listener : *chain) {
    // Checked right before each call, so an owner destroyed by an earlier listener of this same
    // dispatch is already skipped.
    if (!listener.Live()) {
      gone = true;
      continue;
    }
    listener.action(args...);
  }
  if (!gone) return;
  it = map.find(key);  // a listener may have changed the map
  // Only the chain that was walked is replaced. If a listener has stored a new one, writing the
  // old list back would undo its add or remove.
  if (it != map.end() && it->second == chain)
    it->second = std::make_shared<std::vector<Listener<A>>>(LiveListeners(chain));
}

template <class A>
int CountLive(std::string_view key) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  return it == map.end() ? 0 : static_cast<int>(LiveListeners(it->second).size());
}

}  // namespace

void EventManager::AddEventListener(const std::string& k, Action0 c) { Add(k, std::move(c)); }
void EventManager::AddEventListener(const std::string& k, Action1 c) { Add(k, std::move(c)); }
void EventManager::AddEventListener(const std::string& k, Action2 c) { Add(k, std::move(c)); }
void EventManager::AddEventListener(const std::string& k, Action3 c) { Add(k, std::move(c)); }

void EventManager::AddEventListener(const std::string& k, Action0 c, const Platform::Object& o) { Add(k, std::move(c), o); }
void EventManager::AddEventListener(const std::string& k, Action1 c, const Platform::Object& o) { Add(k, std::move(c), o); }
void EventManager::AddEventListener(const std::string& k, Action2 c, const Platform::Object& o) { Add(k, std::move(c), o); }
void EventManager::AddEventListener(const std::string& k, Action3 c, const Platform::Object& o) { Add(k, std::move(c), o); }

void EventManager::RemoveEventListener(std::string_view k, const Action0& c) { Remove(k, c); }
void EventManager::RemoveEventListener(std::string_view k, const Action1& c) { Remove(k, c); }
void EventManager::RemoveEventListener(std::string_view k, const Action2& c) { Remove(k, c); }
void EventManager::RemoveEventListener(std::string_view k, const Action3& c) { Remove(k, c); }

void EventManager::DispatchEvent(std::string_view key) { Dispatch<Action0>(key); }
// The arguments live until the dispatch returns. A listener that needs one later must copy it, not
// keep the reference.
void EventManager::DispatchEvent(std::string_view key, std::any obj1) { Dispatch<Action1>(key, obj1); }
void EventManager::DispatchEvent(std::string_view key, std::any obj1, std::any obj2) {
  Dispatch<Action2>(key, obj1, obj2);
}
void EventManager::DispatchEvent(std::string_view key, std::any obj1, std::any obj2, std::any obj3) {
  Dispatch<Action3>(key, obj1, obj2, obj3);
}

int EventManager::ListenerCount(std::string_view key) {
  return CountLive<Action0>(key) + CountLive<Action1>(key) + CountLive<Action2>(key) + CountLive<Action3>(key);
}

std::map<std::string, EventManager::RoutineListenerList, std::less<>>& EventManager::Routines() {
  static std::map<std::string, RoutineListenerList, std::less<>> map;
  return map;
}

void EventManager::AddEventListenerRoutine(const std::string& key, Platform::Routine ie) {
  auto listener = std::make_shared<RoutineListener>();
  listener->routine = std::move(ie);
  Routines()[key].push_back(std::move(listener));
}

Platform::RoutineHandle EventManager::DispatchEventRoutine(std::string_view key) {
  auto& map = Routines();
  auto it = map.find(key);
  if (it == map.end())
    throw std::out_of_range("EventManager: no routine listener for \"" + std::string(key) + "\"");
  EventManager* bus = instance_.Get();
  if (!bus || bus->IsDestroyPending())
    throw std::logic_error("EventManager: routine dispatch needs the bus's scene object");
  return bus->StartCoroutine(RunRoutines(it->second));
}

// The list is taken by value, so the coroutine holds its own shared pointers: clearing the map
// while it is suspended does no harm, and a routine added meanwhile waits for the next dispatch.
Platform::Routine EventManager::RunRoutines(RoutineListenerList list) {
  for (size_t i = 0; i < list.size(); ++i) {
    RoutineListener* listener = list[i].get();
    if (!listener->finished && listener->routine.valid()) {
      // Marked first: a listener that fails or is stopped is not resumed again either.
      listener->finished = true;
      // The routine stays owned by its listener entry; it runs nested here.
      Platform::Routine& routine = listener->routine;
      co_await routine;
    }
    // Waits after skipped entries and after the last one too, so dispatching three finished
    // routines again still takes three frames.
    co_await Platform::Wait::Frame();
  }
}

// Empties the maps but leaves instance_ as it is.
void EventManager::ResetStatics() {
  Chains<Action0>().clear();
  Chains<Action1>().clear();
  Chains<Action2>().clear();
  Chains<Action3>().clear();
  Routines().clear();
}

void EventManager::Awake() {
  // The first bus stays; a later one removes its whole game object.
  if (instance_ && instance_.Get() != this) {
    Platform::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // Routine listeners run on this object, so it has to outlive scene changes.
  Platform::DontDestroyOnLoad(gameObject());
}

}  // namespace BINGO
