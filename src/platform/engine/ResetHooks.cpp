/*
 * Keeps a mutex-guarded list of plain function pointers and calls them in the order they were
 * added, turning exceptions into error reports.
 */
#include "platform/engine/ResetHooks.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

#include "platform/engine/Diagnostics.h"

namespace Platform {
namespace {

struct Hooks {
  std::mutex mutex;
  std::vector<ResetHooks::Hook> list;
};

// Made on first use: holders add their hooks from static initialisers in any order.
Hooks& All() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

bool ResetHooks::Add(Hook hook) {
  // A null hook is dropped here, so RunAll can call each entry unchecked.
  if (!hook) return true;
  std::lock_guard lock(All().mutex);
  auto& list = All().list;
  if (std::find(list.begin(), list.end(), hook) == list.end()) list.push_back(hook);
  return true;
}

void ResetHooks::RunAll() {
  // The hooks run from a copy with the lock released, because a hook that called Add or Count
  // would otherwise lock the same mutex twice.
  std::vector<Hook> hooks;
  {
    std::lock_guard lock(All().mutex);
    hooks = All().list;
  }
  for (Hook hook : hooks) {
    try {
      hook();
    } catch (const std::exception& e) {
      Diagnostics::Error(std::string("reset hook failed: ") + e.what());
    } catch (...) {
      Diagnostics::Error("reset hook failed with an unknown exception");
    }
  }
}

std::size_t ResetHooks::Count() {
  std::lock_guard lock(All().mutex);
  return All().list.size();
}

}  // namespace Platform
