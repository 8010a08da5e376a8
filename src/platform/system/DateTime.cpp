/*
 * Turns calendar dates, Unix time, the system clock and text into a single tick count, and back
 * again. Date fields and text are checked first, then converted through a day number that counts
 * from 1970 and is shifted to count from 0001-01-01; the time of day is added as ticks. The date
 * getters reverse this with integer division and hold no cached fields, so the tick count is the
 * whole state of a value. Sums are checked against the valid range before they are made, and
 * parsing reports failure by its return value instead of throwing.
 */
#include "platform/system/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <stdexcept>

namespace Platform {
namespace {

// Days from 1970-01-01 to the given civil date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so a leap day falls at its end. January 1970 belongs to year
  // 1969: era 4, yoe 369, doy 306 and doe 135080 give 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468, so era is 4 and doe 135080; yoe 369, doy 306 and
// mp 10 follow, which give day 1, month 1 and year 369 + 1600 + 1 = 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  // Division truncates toward zero, so negative values are shifted first to get the floor; doe
  // then stays within 0..146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

// Subtracting this moves day 0 from 1970-01-01 to 0001-01-01, the day on which tick 0 falls.
constexpr int64_t kDaysTo0001 = -719162;  // DaysFromCivil(1, 1, 1)

void CheckTicks(int64_t ticks) {
  if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks)
    throw std::out_of_range("DateTime: moment outside 0001-01-01 .. 9999-12-31");
}

// A small cursor over the text being parsed.
struct Reader {
  std::string_view s;
  // Moves forward only past a character that exists, so it never exceeds s.size().
  size_t i = 0;

  bool End() const { return i >= s.size(); }
  bool Take(char c) {
    if (End() || s[i] != c) return false;
    ++i;
    return true;
  }
  void SkipSpaces() {
    while (!End() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  // Reads minDigits..maxDigits decimal digits.
  bool Number(int minDigits, int maxDigits, int& value) {
    int n = 0;
    value = 0;
    while (!End() && n < maxDigits && s[i] >= '0' && s[i] <= '9') {
      value = value * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    return n >= minDigits;
  }
  // `word` must be in capitals, since only the text is folded to upper case. A mismatch consumes
  // nothing, so another word can be tried at the same place.
  bool TakeWordIgnoringCase(std::string_view word) {
    if (s.size() - i < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k) {
      char c = s[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != word[k]) return false;
    }
    i += word.size();
    return true;
  }
};

// The month is tested before DaysInMonth is called, because that throws for a month outside 1..12.
bool ValidDate(int y, int m, int d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, m);
}

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks_(ticks) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
  if (!ValidDate(year, month, day))
    throw std::out_of_range("DateTime: invalid date");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    throw std::out_of_range("DateTime: invalid time of day");
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month),
                                     static_cast<unsigned>(day)) - kDaysTo0001;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
  // 2024 and 2000 are leap years, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw std::out_of_range("DateTime: month must be 1..12");
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::NowLocalSystem() {
  const auto now = std::chrono::system_clock::now();
  const auto sinceEpoch = now.time_since_epoch();
  // Rounding down, not toward zero, keeps the fraction below from being negative for a clock set
  // before 1970.
  const auto whole = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const std::time_t t = static_cast<std::time_t>(whole.count());
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm holds whole seconds only, so the rest is carried separately as 100 ns ticks and added
  // at the end.
  const int64_t fraction =
      std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - whole).count() / 100;
  // A leap second (tm_sec 60) is folded into the next minute's first second.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, second)
      .AddTicks(fraction);
}

DateTime DateTime::UtcNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks =
      std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return DateTime(UnixEpochTicks + ticks);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t kMinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t kMaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Checked before multiplying, so a huge input cannot overflow the tick count.
  if (seconds < kMinSeconds || seconds > kMaxSeconds)
    throw std::out_of_range("DateTime: Unix time out of range");
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const {
  const int64_t t = ticks_ - UnixEpochTicks;
  const int64_t q = t / TimeSpan::TicksPerSecond;
  // Division truncates toward zero, so a negative remainder needs one less: one tick before 1970
  // gives q = 0 and returns -1.
  return (t % TimeSpan::TicksPerSecond < 0) ? q - 1 : q;
}

void DateTime::Civil(int& year, int& month, int& day) const {
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDaysTo0001, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

// Sunday is 0 in the enum, so day 0 has to yield 1.
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const int y = Year();
  // Integer division drops the time of day; 1 March of a leap year is 60 whole days after 1
  // January and gives 61.
  return static_cast<int>((ticks_ - DateTime(y, 1, 1).ticks_) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares with the room left on each side instead of adding first, as the sum itself could
  // overflow.
  if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < MinTicks - ticks_))
    throw std::out_of_range("DateTime: result outside 0001-01-01 .. 9999-12-31");
  return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddMilliseconds(double ms) const {
  return AddTicks(TimeSpan::FromSeconds(ms / 1000.0).Ticks());
}

DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(TimeSpan::FromSeconds(seconds).Ticks());
}

std::string DateTime::ToString() const {
  int y, m, d;
  Civil(y, m, d);
  const int h = Hour();
  // Hours 0 and 12 are both written as 12, and 13 becomes 1; AM or PM is taken from the 24-hour
  // value.
  const int h12 = h % 12 == 0 ? 12 : h % 12;
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", m, d, y, h12, Minute(),
                Second(), h < 12 ? "AM" : "PM");
  return buffer;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  Reader r{text};
  r.SkipSpaces();

  int year = 0, month = 0, day = 0;
  const size_t start = r.i;
  int first = 0;
  if (!r.Number(1, 4, first)) return false;
  // Exactly four digits and a dash select the year-first form. Text such as "2024/3/7" goes to the
  // other branch, where the limit of two month digits rejects it.
  if (r.i - start == 4 && r.Take('-')) {  // yyyy-MM-dd
    year = first;
    if (!r.Number(1, 2, month) || !r.Take('-') || !r.Number(1, 2, day)) return false;
  } else {  // M/d/yyyy
    month = first;
    if (r.i - start > 2 || !r.Take('/') || !r.Number(1, 2, day) || !r.Take('/') ||
        !r.Number(4, 4, year))
      return false;
  }
  if (!ValidDate(year, month, day)) return false;

  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  r.SkipSpaces();
  if (!r.End()) {
    // The time must be set off from the date by a blank. In "2024-03-0713:05" the day stops after
    // "07", and the "1" that follows is refused here.
    if (r.i == 0 || (text[r.i - 1] != ' ' && text[r.i - 1] != '\t')) return false;
    if (!r.Number(1, 2, hour) || !r.Take(':') || !r.Number(2, 2, minute)) return false;
    if (r.Take(':')) {
      if (!r.Number(2, 2, second)) return false;
      if (r.Take('.')) {
        // The first decimal is worth 1,000,000 ticks and each later one a tenth of that, so ".25"
        // gives 2,500,000. Digits after the seventh are read but dropped, not rounded.
        int64_t scale = TimeSpan::TicksPerSecond / 10;
        int digits = 0;
        while (!r.End() && r.s[r.i] >= '0' && r.s[r.i] <= '9') {
          if (digits++ < 7) {
            fraction += (r.s[r.i] - '0') * scale;
            scale /= 10;
          }
          ++r.i;
        }
        if (digits == 0) return false;
      }
    }
    r.SkipSpaces();
    const bool am = r.TakeWordIgnoringCase("AM");
    const bool pm = !am && r.TakeWordIgnoringCase("PM");
    if (am || pm) {
      if (hour > 12) return false;
      // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
      hour = hour % 12 + (pm ? 12 : 0);
    }
    r.SkipSpaces();
    if (!r.End()) return false;
  }
  if (hour > 23 || minute > 59 || second > 59) return false;

  // Assigned only after every check has passed, so a failed parse leaves the caller's value alone.
  // The fraction is under one second and cannot push even the last second of 9999 out of range.
  result = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
  return true;
}

DateTime DateTime::Parse(std::string_view text) {
  DateTime value;
  if (!TryParse(text, value))
    throw std::invalid_argument("DateTime: not a date-time: \"" + std::string(text) + "\"");
  return value;
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
  char buffer[40];
  // One second is ten million ticks, hence seven padded decimals.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%07lld", value.Year(),
                value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second(),
                static_cast<long long>(value.Ticks() % TimeSpan::TicksPerSecond));
  return out << buffer;
}

}  // namespace Platform
