// Calls from the engine into game code (lifecycle hooks, message handlers, UI handlers, tween
// callbacks, routines) go through Guarded: an exception that escapes one is logged at error
// level, naming what threw, and goes no further, so one bad component cannot stop the frame.
#pragma once

#include <string_view>
#include <utility>

namespace Platform {

class Object;

// Reports the exception being handled, as one error line:
//   "<what> of <component type> on '<hierarchy path>' threw: <message>"
// (without the type for a game object, without the place for a null subject). Only valid
// inside a catch block; never throws.
void ReportThrown(const Object* subject, std::string_view what) noexcept;

// Runs `f`; false when it threw (which has then been reported).
template <class F>
bool Guarded(const Object* subject, std::string_view what, F&& f) noexcept {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    ReportThrown(subject, what);
    return false;
  }
}

}  // namespace Platform
