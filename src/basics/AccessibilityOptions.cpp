/*
 * Maps each option to a preference key and a default through one table, and reads the stored value
 * afresh on each query. Set writes the preference first and then calls the listeners, so a
 * listener that asks again sees the new value. A reset hook empties the listener list and restarts
 * the ids.
 */
#include "basics/AccessibilityOptions.h"

#include <map>

#include "platform/engine/ResetHooks.h"
#include "platform/system/PlayerPrefs.h"

namespace BINGO {

namespace {

struct Entry {
  AccessibilityOption option;
  const char* name;
  const char* key;
  int byDefault;
};

constexpr Entry kEntries[] = {
    {AccessibilityOption::ColourCues, "ColourCues", "IsColourCuesOn_A", 0},
    {AccessibilityOption::LargeNumbers, "LargeNumbers", "IsLargeNumbersOn_A", 0},
    {AccessibilityOption::ReducedMotion, "ReducedMotion", "IsReducedMotionOn_A", 0},
    {AccessibilityOption::CallOuts, "CallOuts", "IsCallOutsOn_A", 1},
};

const Entry& EntryOf(AccessibilityOption option) {
  for (const Entry& e : kEntries)
    if (e.option == option) return e;
  // An option without a row falls back to the first one, so a new option needs its own row here.
  return kEntries[0];
}

std::map<int, std::function<void(AccessibilityOption, bool)>>& Listeners() {
  static std::map<int, std::function<void(AccessibilityOption, bool)>> listeners;
  return listeners;
}
int nextId = 1;
const bool resetHooked = Platform::ResetHooks::Add([] {
  Listeners().clear();
  nextId = 1;
});

}  // namespace

bool AccessibilityOptions::IsOn(AccessibilityOption option) {
  const Entry& e = EntryOf(option);
  // Only a stored 1 means on; any other number reads as off.
  return Platform::PlayerPrefs::GetInt(e.key, e.byDefault) == 1;
}

void AccessibilityOptions::Set(AccessibilityOption option, bool on) {
  Platform::PlayerPrefs::SetInt(EntryOf(option).key, on ? 1 : 0);
  // Because the loop runs over a copy, a listener removed during the round is still called in that
  // round.
  const auto listeners = Listeners();  // a listener may remove itself
  for (const auto& [id, listener] : listeners) listener(option, on);
}

bool AccessibilityOptions::Parse(std::string_view name, AccessibilityOption& out) {
  for (const Entry& e : kEntries)
    if (name == e.name) {
      out = e.option;
      return true;
    }
  return false;
}

int AccessibilityOptions::AddListener(std::function<void(AccessibilityOption, bool)> listener) {
  Listeners()[nextId] = std::move(listener);
  return nextId++;
}

void AccessibilityOptions::RemoveListener(int id) { Listeners().erase(id); }

}  // namespace BINGO
