// A signed duration in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>

namespace Platform {

// Wraps one int64_t tick count, so that arithmetic and comparison are plain integer operations;
// days, hours and the rest are computed from it on demand.
class TimeSpan {
 public:
  // Each constant after the first is built from the one before. Being int64_t, they keep products
  // with int arguments in 64 bits: one day is already 864,000,000,000 ticks.
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Parts are simply summed, so they may exceed their usual range or differ in sign: 0 days, 0
  // hours and 90 minutes equals 1 hour 30 minutes.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  // Rounded to the nearest tick.
  static TimeSpan FromSeconds(double seconds);
  // These go through FromSeconds and so share its rounding and its std::out_of_range.
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

  constexpr int64_t Ticks() const { return ticks_; }

  // Components, truncated toward zero and signed like the whole span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder drops whole days: 26 hours gives Days() 1 and Hours() 2. Division and remainder
  // keep the sign, so -90 minutes gives Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  // The whole span in one unit, fraction included: for 90 minutes TotalHours() is 1.5, where
  // Hours() is 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(ticks_) / TicksPerMillisecond;
  }

  // The absolute value.
  constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
  // Compares ticks_ and also supplies ==, so 60 seconds equals 1 minute.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

// For test messages: "2024-03-07 13:05:09.1234567" / "-1.02:03:04.0000000".
std::ostream& operator<<(std::ostream& out, const TimeSpan& value);

}  // namespace Platform
