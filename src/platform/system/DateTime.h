// A local wall-clock moment in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic
// Gregorian, no time zone), valid from year 1 to year 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/system/TimeSpan.h"

namespace Platform {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  constexpr DateTime() = default;
  // Throws std::out_of_range outside MinTicks..MaxTicks.
  explicit DateTime(int64_t ticks);
  // Throws std::out_of_range for a field outside its calendar range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0);

  static DateTime MinValue() { return DateTime(MinTicks); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // The operating system's local time; the game reads Clock::Now() instead.
  static DateTime NowLocalSystem();
  static DateTime UtcNow();
  // Seconds since 1970-01-01 00:00:00, read as the same wall-clock scale (no zone applied).
  static DateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;  // floor, so moments before 1970 round down

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  Platform::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1-based
  DateTime Date() const;  // midnight of the same day
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // All throw std::out_of_range when the result leaves the valid range.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The general date-time pattern "M/d/yyyy h:mm:ss tt" (en-US), e.g. "3/7/2024 1:05:09 PM".
  // Fractions of a second are not written.
  std::string ToString() const;

  // Reads "M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm:ss" and "yyyy-MM-dd HH:mm:ss"; the time part
  // may also be "H:mm" or carry a fraction ("H:mm:ss.fff"), and may be left out (midnight).
  // Surrounding white space is ignored. Returns false and leaves `result` untouched when the
  // text is not a valid date-time.
  static bool TryParse(std::string_view text, DateTime& result);
  // As TryParse; throws std::invalid_argument naming the text when it fails.
  static DateTime Parse(std::string_view text);

 private:
  void Civil(int& year, int& month, int& day) const;

  int64_t ticks_ = 0;
};

// For test messages: "2024-03-07 13:05:09.1234567" / "-1.02:03:04.0000000".
std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace Platform
