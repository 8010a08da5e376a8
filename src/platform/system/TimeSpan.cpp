/*
 * Converts a floating-point number of seconds to whole ticks with a range check, and prints a span
 * as days, clock time and a seven-digit fraction.
 */
#include "platform/system/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace Platform {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!std::isfinite(ticks) || std::fabs(ticks) >= 9223372036854775808.0)
    throw std::out_of_range("TimeSpan: duration out of range");
  return TimeSpan(static_cast<int64_t>(ticks));
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& value) {
  // The sign is printed once in front, so the components must come from the absolute value;
  // otherwise -90 minutes would show a minus in both hours and minutes.
  const TimeSpan d = value.Duration();
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%s%d.%02d:%02d:%02d.%07lld", value.Ticks() < 0 ? "-" : "",
                d.Days(), d.Hours(), d.Minutes(), d.Seconds(),
                static_cast<long long>(d.Ticks() % TimeSpan::TicksPerSecond));
  return out << buffer;
}

}  // namespace Platform
