// The phone's local wall clock. By default it reads the system's local time; tests and the
// bot can fix it at a moment, move it, or let the frame loop carry it with simulated time.
#pragma once

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Platform {

class Clock {
 public:
  static DateTime Now();

  // Fixes the clock at `moment`; it then moves only through Advance and Tick.
  static void Set(DateTime moment);
  // Moves the clock by `seconds` (negative goes back). On the system clock this keeps an
  // offset, so the clock still runs with real time.
  static void Advance(double seconds);
  static void Advance(TimeSpan span);
  // Called by the frame loop with each frame's simulated time; moves a fixed clock only.
  // Throws std::invalid_argument for a non-finite step.
  static void Tick(double seconds);
  // Back to the system's local time, with no offset.
  static void UseSystem();

  static bool IsFixed();
};

}  // namespace Platform
