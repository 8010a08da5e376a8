#include "platform/system/Clock.h"

#include <cmath>
#include <stdexcept>

namespace Platform {
namespace {

struct ClockState {
  bool fixed = false;
  DateTime base;          // when fixed: the set moment, moved by Advance
  double elapsed = 0;     // when fixed: seconds of Tick since then (compensated sum)
  double compensation = 0;
  int64_t offset = 0;     // ticks added to the system clock when not fixed
};

// Frame steps such as 1/120 s are not whole ticks; summing seconds and rounding once keeps
// many small steps equal to one large one.
DateTime FixedNow(const ClockState& s) {
  return s.base + TimeSpan::FromSeconds(s.elapsed);
}

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

DateTime Clock::Now() {
  const ClockState& s = State();
  if (s.fixed) return FixedNow(s);
  return DateTime::NowLocalSystem().AddTicks(s.offset);
}

void Clock::Set(DateTime moment) {
  ClockState& s = State();
  s = ClockState{};
  s.fixed = true;
  s.base = moment;
}

void Clock::Advance(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

void Clock::Advance(TimeSpan span) {
  ClockState& s = State();
  if (s.fixed)
    s.base = s.base + span;
  else
    s.offset += span.Ticks();
}

void Clock::Tick(double seconds) {
  ClockState& s = State();
  if (!std::isfinite(seconds)) throw std::invalid_argument("Clock::Tick: seconds must be finite");
  if (!s.fixed) return;
  // Kahan summation: the rounding error of each addition is fed into the next.
  const double y = seconds - s.compensation;
  const double t = s.elapsed + y;
  s.compensation = (t - s.elapsed) - y;
  s.elapsed = t;
}

void Clock::UseSystem() { State() = ClockState{}; }

bool Clock::IsFixed() { return State().fixed; }

}  // namespace Platform
