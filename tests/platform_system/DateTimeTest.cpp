/*
 * Pins down calendar arithmetic, text conversion and time zone handling on tick counts of 100 ns
 * that start at 0 for 0001-01-01. A table of independently computed moments anchors the
 * conversions between fields and ticks, and a walk over the whole calendar covers the days
 * between. The later tests build on those constructors and compare sums, parsed text and Unix
 * seconds with values made from fields. Out-of-range input has to throw, while TryParse reports
 * failure by its return value.
 */
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// One moment given both ways, as fields and as ticks. At 10000 ticks per millisecond, the 9 ms of
// the 1600 row are the 90000 at the end of its tick count.
struct Moment {
  int y, mo, d, h, mi, s, ms;
  int64_t ticks;
  DayOfWeek weekday;
  int dayOfYear;
};

// Tick counts and weekdays computed independently (Python's datetime).
const Moment kMoments[] = {
    {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
    {1600, 2, 29, 6, 7, 8, 9, 504646204280090000, DayOfWeek::Tuesday, 60},
    {1900, 3, 1, 0, 0, 0, 0, 599317056000000000, DayOfWeek::Thursday, 60},
    {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
    {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, DayOfWeek::Saturday, 1},
    {2023, 11, 14, 22, 13, 20, 0, 638355968000000000, DayOfWeek::Tuesday, 318},
    {2024, 2, 29, 12, 0, 0, 0, 638448048000000000, DayOfWeek::Thursday, 60},
    {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, DayOfWeek::Friday, 365},
};

TEST(DateTime, FieldsAndTicksAgree) {
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.ticks);
    const DateTime t(m.y, m.mo, m.d, m.h, m.mi, m.s, m.ms);
    EXPECT_EQ(t.Ticks(), m.ticks);
    const DateTime back(m.ticks);
    EXPECT_EQ(back.Year(), m.y);
    EXPECT_EQ(back.Month(), m.mo);
    EXPECT_EQ(back.Day(), m.d);
    EXPECT_EQ(back.Hour(), m.h);
    EXPECT_EQ(back.Minute(), m.mi);
    EXPECT_EQ(back.Second(), m.s);
    EXPECT_EQ(back.Millisecond(), m.ms);
    EXPECT_EQ(back.DayOfWeek(), m.weekday);
    EXPECT_EQ(back.DayOfYear(), m.dayOfYear);
    EXPECT_EQ(back.Date(), DateTime(m.y, m.mo, m.d));
  }
}

// Walks every day of the calendar: each midnight is one day after the last, and its fields
// step through the months in order.
TEST(DateTime, EveryDayFollowsTheCalendar) {
  // The three fields are counted up beside ticks, which grows by a fixed day. ASSERT ends the test
  // at the first wrong day instead of reporting the millions that could follow.
  int y = 1, mo = 1, d = 1;
  int64_t ticks = 0;
  while (true) {
    const DateTime t(ticks);
    ASSERT_EQ(t.Year(), y);
    ASSERT_EQ(t.Month(), mo);
    ASSERT_EQ(t.Day(), d);
    ASSERT_EQ(DateTime(y, mo, d).Ticks(), ticks);
    // Leave before the step: one more day would put ticks past MaxTicks and the constructor would
    // throw.
    if (y == 9999 && mo == 12 && d == 31) break;
    if (++d > DateTime::DaysInMonth(y, mo)) {
      d = 1;
      if (++mo > 12) {
        mo = 1;
        ++y;
      }
    }
    ticks += TimeSpan::TicksPerDay;
  }
}

TEST(DateTime, LeapYears) {
  // Century years are leap years just when 400 divides them: 1900 and 2100 are not, 2000 and 2400
  // are.
  const std::pair<int, bool> years[] = {{1900, false}, {2000, true}, {2023, false},
                                        {2024, true},  {2100, false}, {2400, true}};
  for (const auto& [year, leap] : years) {
    SCOPED_TRACE(year);
    EXPECT_EQ(DateTime::IsLeapYear(year), leap);
    EXPECT_EQ(DateTime::DaysInMonth(year, 2), leap ? 29 : 28);
    EXPECT_EQ(DateTime(year, 12, 31).DayOfYear(), leap ? 366 : 365);
    if (leap)
      EXPECT_NO_THROW(DateTime(year, 2, 29));
    else
      EXPECT_THROW(DateTime(year, 2, 29), std::out_of_range);
  }
}

// Each case is one step past a limit. Nothing carries over into the next larger field: 24:00:00 is
// refused, not read as the next midnight.
TEST(DateTime, RejectsFieldsOutOfRange) {
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTime, ArithmeticAcrossMonthAndYearEnds) {
  const DateTime feb28(2024, 2, 28);
  EXPECT_EQ(feb28.AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(feb28.AddDays(2), DateTime(2024, 3, 1));
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddHours(-1), DateTime(2023, 12, 31, 23, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1500), DateTime(2024, 1, 1, 0, 0, 1, 500));
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan(10, 0, 0, 0), DateTime(2024, 1, 11));

  // 2024 is a leap year, so 28 February to 1 March is 2 days; the remaining 1:02:03.400 is 3600 +
  // 120 + 3 + 0.4 = 3723.4 seconds. Days to Milliseconds give the parts, the Total getters the
  // whole span.
  const TimeSpan span = DateTime(2024, 3, 1, 1, 2, 3, 400) - feb28;
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 2);
  EXPECT_EQ(span.Seconds(), 3);
  EXPECT_EQ(span.Milliseconds(), 400);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 2 * 86400 + 3723.4);
  EXPECT_DOUBLE_EQ(span.TotalHours(), (2 * 86400 + 3723.4) / 3600);

  // A negative span is cut toward zero, so it reads as -2 days and -1 hour; rounding down would
  // give -3 days.
  const TimeSpan back = feb28 - DateTime(2024, 3, 1, 1, 2, 3, 400);
  EXPECT_EQ(back.Days(), -2);
  EXPECT_EQ(back.Hours(), -1);
  EXPECT_EQ(back.Duration(), span);
  EXPECT_LT(back, TimeSpan());
}

TEST(DateTime, ArithmeticBeyondTheRangeThrows) {
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  // 1e300 and NaN have no 64-bit tick value, and converting such a double to an integer is
  // undefined in C++, so the check has to come before the conversion.
  EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
  EXPECT_EQ(DateTime::MaxValue().AddTicks(0), DateTime::MaxValue());
}

TEST(DateTime, ToStringUsesTheGeneralPattern) {
  // Hours 0 and 12 both print as 12 and differ in AM or PM. Minutes and seconds are padded to two
  // digits and the year to four, but month, day and hour are not.
  const std::pair<DateTime, const char*> cases[] = {
      {DateTime(2024, 1, 5), "1/5/2024 12:00:00 AM"},
      {DateTime(2024, 1, 5, 0, 30, 0), "1/5/2024 12:30:00 AM"},
      {DateTime(2024, 1, 5, 11, 59, 59), "1/5/2024 11:59:59 AM"},
      {DateTime(2024, 1, 5, 12, 0, 0), "1/5/2024 12:00:00 PM"},
      {DateTime(2024, 3, 7, 13, 5, 9, 999), "3/7/2024 1:05:09 PM"},
      {DateTime(2024, 12, 31, 23, 59, 59), "12/31/2024 11:59:59 PM"},
      {DateTime(5, 6, 7), "6/7/0005 12:00:00 AM"},
  };
  for (const auto& [moment, text] : cases) EXPECT_EQ(moment.ToString(), text);
}

TEST(DateTime, TryParseAcceptsTheStoredForms) {
  // Slashes put the month first, dashes the year. Without a designator the hour is on the 24-hour
  // clock; with one, 12 AM is hour 0 and 12 PM stays 12. The time or its seconds may be absent and
  // count as zero, and the fraction .25 is 250 ms, not 25.
  const std::pair<const char*, DateTime> cases[] = {
      {"3/7/2024 1:05:09 PM", DateTime(2024, 3, 7, 13, 5, 9)},
      {"3/7/2024 12:05:09 AM", DateTime(2024, 3, 7, 0, 5, 9)},
      {"3/7/2024 12:05:09 PM", DateTime(2024, 3, 7, 12, 5, 9)},
      {"03/07/2024 01:05:09 pm", DateTime(2024, 3, 7, 13, 5, 9)},
      {"3/7/2024 13:05:09", DateTime(2024, 3, 7, 13, 5, 9)},
      {"3/7/2024 0:00:00", DateTime(2024, 3, 7)},
      {"2024-03-07 13:05:09", DateTime(2024, 3, 7, 13, 5, 9)},
      {"  2024-03-07 13:05:09.25 ", DateTime(2024, 3, 7, 13, 5, 9, 250)},
      {"3/7/2024 1:05 PM", DateTime(2024, 3, 7, 13, 5, 0)},
      {"2/29/2024", DateTime(2024, 2, 29)},
      {"2024-02-29", DateTime(2024, 2, 29)},
      {"12/31/9999 11:59:59 PM", DateTime(9999, 12, 31, 23, 59, 59)},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(text, parsed));
    EXPECT_EQ(parsed, expected);
  }
}

TEST(DateTime, TryParseRejectsBadTextAndKeepsTheResult) {
  const char* cases[] = {
      "",
      "   ",
      "hello",
      "13/1/2024 1:00:00 PM",      // month 13
      "2/30/2024 1:00:00 PM",      // no such day
      "2/29/2023",                 // not a leap year
      "1/1/2024 13:00:00 PM",      // 13 with a designator
      "1/1/2024 24:00:00",
      "1/1/2024 1:60:00",
      "1/1/2024 1:00:60",
      "1/1/2024 1:00:00 XM",
      "1/1/2024 1:00:00 PM extra",
      "1/1/24 1:00:00 PM",         // two-digit year
      "1/1/20245",
      "2024-01-01T10:00:00",
      "2024/1/1",
      "1/1/2024 1:0:00",
      "1/1/2024 1:00:00.",
      "1/1/2024 -1:00:00",
      "1/1/0000",
  };
  // A value that none of the texts spells, so a parser that stores fields before it has accepted
  // the whole text shows up as a change.
  const DateTime sentinel(2001, 2, 3, 4, 5, 6);
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    DateTime result = sentinel;
    EXPECT_FALSE(DateTime::TryParse(text, result));
    EXPECT_EQ(result, sentinel);
  }
  // Parse reports bad text as invalid_argument, even where a field such as hour 25 would make the
  // constructor throw out_of_range.
  EXPECT_THROW(DateTime::Parse("1/1/2024 25:00:00"), std::invalid_argument);
}

TEST(DateTime, TextRoundTripsToTheSecond) {
  const DateTime cases[] = {DateTime(1, 1, 1), DateTime(2024, 2, 29, 0, 0, 1),
                            DateTime(2024, 2, 29, 12, 0, 0), DateTime(2024, 2, 29, 23, 59, 59),
                            DateTime(9999, 12, 31, 23, 59, 59)};
  for (const DateTime& t : cases) EXPECT_EQ(DateTime::Parse(t.ToString()), t);
  // The pattern has no fraction: it is dropped, not rounded.
  const DateTime fraction = DateTime(2024, 1, 1, 10, 0, 0, 999);
  EXPECT_EQ(DateTime::Parse(fraction.ToString()), DateTime(2024, 1, 1, 10, 0, 0));
}

TEST(DateTime, UnixSeconds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20).ToUnixSeconds(), 1700000000);
  // Half a second before the epoch is -0.5 s and must round down to -1; cutting toward zero would
  // give 0, the same second as the epoch itself.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
  // 0001-01-01 lies 719162 days before 1970, and 719162 * 86400 = 62135596800 seconds; one second
  // further back is out of range.
  EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue());
  EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

// Runs `body` with the TZ variable set, then puts it back.
template <class Body>
void WithTimeZone(const char* tz, Body body) {
  const char* old = std::getenv("TZ");
  // Copied because setenv may overwrite or free the text that getenv points to. The optional keeps
  // an unset TZ apart from an empty one, which the C library treats differently.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("TZ", tz, 1);
  tzset();
  body();
  if (saved)
    setenv("TZ", saved->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(DateTime, NowLocalSystemAppliesTheTimeZone) {
  WithTimeZone("UTC0", [] {
    const TimeSpan gap = DateTime::NowLocalSystem() - DateTime::UtcNow();
    EXPECT_LT(gap.Duration().TotalSeconds(), 2.0);
  });
  // In a POSIX TZ string the number is what must be added to local time to reach UTC, so EST5 runs
  // five hours behind. The tolerance of 0.001 hours, 3.6 seconds, covers the time between the two
  // clock readings.
  WithTimeZone("EST5", [] {
    const TimeSpan gap = DateTime::UtcNow() - DateTime::NowLocalSystem();
    EXPECT_NEAR(gap.TotalHours(), 5.0, 0.001);
  });
}

TEST(TimeSpan, ComponentsAndConversions) {
  const TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Ticks(), TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour +
                              3 * TimeSpan::TicksPerMinute + 4 * TimeSpan::TicksPerSecond +
                              5 * TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 25, 0, 0).TotalDays(), 25.0 / 24);
  EXPECT_EQ(TimeSpan(0, 25, 0, 0).Days(), 1);
  EXPECT_EQ(TimeSpan(0, 25, 0, 0).Hours(), 1);
  EXPECT_EQ(TimeSpan::FromSeconds(61.5).Seconds(), 1);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(61.5).TotalSeconds(), 61.5);
  EXPECT_EQ(TimeSpan::FromDays(10).TotalSeconds(), 864000);
  EXPECT_EQ(TimeSpan::FromSeconds(1.5e-7).Ticks(), 2);  // to the nearest tick
  EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
}

}  // namespace
}  // namespace Platform
