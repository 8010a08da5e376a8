// How static state outside the scene (a class's static members, a file's tables, the links
// between libraries) returns to its first value on Application::Reset(): its holder adds a
// hook once, best as a static member beside the state, so that the hook exists wherever the
// state does:
//   static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
// Registries (component types, asset loaders, scenes) and the process's set-up (paths,
// settings, preferences, log, clock, random seed) are not reset: registering again is harmless.
#pragma once

#include <cstddef>

namespace Platform {

class ResetHooks {
 public:
  using Hook = void (*)();

  // Adds `hook` to every later reset, in the order added; the same hook twice runs once.
  // Returns true, so that it can initialise a static.
  static bool Add(Hook hook);
  // Runs every hook; one that throws is reported and the others still run.
  static void RunAll();
  static std::size_t Count();
};

}  // namespace Platform
