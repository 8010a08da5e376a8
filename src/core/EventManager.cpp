#include "core/EventManager.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace BINGO {

namespace {

// A chain is immutable once stored: adding or removing stores a new one, so a dispatch in
// progress keeps calling the listeners it started with.
template <class A>
using Chain = std::shared_ptr<const std::vector<A>>;

template <class A>
using ChainMap = std::map<std::string, Chain<A>, std::less<>>;

template <class A>
ChainMap<A>& Chains() {
  static ChainMap<A> map;
  return map;
}

template <class A>
void Add(const std::string& key, A callback) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  auto next = std::make_shared<std::vector<A>>();
  if (it != map.end() && it->second) *next = *it->second;
  next->push_back(std::move(callback));
  map[key] = std::move(next);
}

template <class A>
void Remove(std::string_view key, const A& callback) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  if (it == map.end() || !it->second) return;
  const auto& chain = *it->second;
  for (size_t i = chain.size(); i-- > 0;) {
    if (chain[i] == callback) {
      auto next = std::make_shared<std::vector<A>>(chain);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      it->second = std::move(next);
      return;
    }
  }
}

template <class A>
Chain<A> Find(std::string_view key) {
  auto& map = Chains<A>();
  auto it = map.find(key);
  if (it == map.end()) return nullptr;
  return it->second;
}

}  // namespace

void EventManager::AddEventListener(const std::string& k, Action0 c) { Add(k, std::move(c)); }
void EventManager::AddEventListener(const std::string& k, Action1 c) { Add(k, std::move(c)); }
void EventManager::AddEventListener(const std::string& k, Action2 c) { Add(k, std::move(c)); }
void EventManager::AddEventListener(const std::string& k, Action3 c) { Add(k, std::move(c)); }

void EventManager::RemoveEventListener(std::string_view k, const Action0& c) { Remove(k, c); }
void EventManager::RemoveEventListener(std::string_view k, const Action1& c) { Remove(k, c); }
void EventManager::RemoveEventListener(std::string_view k, const Action2& c) { Remove(k, c); }
void EventManager::RemoveEventListener(std::string_view k, const Action3& c) { Remove(k, c); }

void EventManager::DispatchEvent(std::string_view key) {
  if (auto chain = Find<Action0>(key))
    for (const auto& listener : *chain) listener();
}

void EventManager::DispatchEvent(std::string_view key, std::any obj1) {
  if (auto chain = Find<Action1>(key))
    for (const auto& listener : *chain) listener(obj1);
}

void EventManager::DispatchEvent(std::string_view key, std::any obj1, std::any obj2) {
  if (auto chain = Find<Action2>(key))
    for (const auto& listener : *chain) listener(obj1, obj2);
}

void EventManager::DispatchEvent(std::string_view key, std::any obj1, std::any obj2, std::any obj3) {
  if (auto chain = Find<Action3>(key))
    for (const auto& listener : *chain) listener(obj1, obj2, obj3);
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
    co_await Platform::Wait::Frame();
  }
}

void EventManager::Awake() {
  if (instance_ && instance_.Get() != this) {
    Platform::Destroy(gameObject());
    return;
  }
  instance_ = this;
  Platform::DontDestroyOnLoad(gameObject());
}

}  // namespace BINGO
