/*
 * Turns a time span into display text and, for some formats, a list of digits. The span is first
 * split into its parts, then the format picks which of them are printed. A larger unit that a
 * format omits is dropped, not carried into the next one, except where total hours or total
 * seconds are used.
 */
#include "core/time/TimeFormat.h"

#include <cstdint>

#include "basics/text/Format.h"

namespace BINGO {

TimeText FormatTime(Platform::TimeSpan span, TimeFormat format) {
  const int days = span.Days();
  const int hours = span.Hours();
  const int minutes = span.Minutes();
  const int seconds = span.Seconds();
  // Whole hours of the full span: 1 day 03:04:05 gives hours 3 but totalHours 27, so hh_mm_ss
  // shows 27:04:05.
  const int totalHours = static_cast<int>(span.Ticks() / Platform::TimeSpan::TicksPerHour);
  const int ms = span.Milliseconds();
  // 47 gives 4 and 7. Both results are single digits only for values from 0 to 99.
  const auto pair = [](int v) { return std::vector<int>{v / 10, v % 10}; };
  const auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };

  switch (format) {
    case TimeFormat::xxDxxHxxMxxS:
      return {Format("{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s", days, hours, minutes, seconds), {}};
    case TimeFormat::xxHxxMxxS:
      return {Format("{0:D2}h:{1:D2}m:{2:D2}s", hours, minutes, seconds), {}};
    case TimeFormat::xxMxxS:
      return {Format("{0:D2}m:{1:D2}s", minutes, seconds), {}};
    case TimeFormat::xxS:
      // Minutes are dropped: a span of 65 seconds shows 05s, with digits 0 and 5.
      return {Format("{0:D2}s", seconds), pair(seconds)};
    case TimeFormat::dd_hh_mm_ss:
      return {Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", days, hours, minutes, seconds),
              join({pair(days), pair(hours), pair(minutes), pair(seconds)})};
    case TimeFormat::hh_mm_ss:
      return {Format("{0:D2}:{1:D2}:{2:D2}", totalHours, minutes, seconds),
              join({pair(totalHours), pair(minutes), pair(seconds)})};
    case TimeFormat::mm_ss:
      return {Format("{0:D2}:{1:D2}", minutes, seconds), join({pair(minutes), pair(seconds)})};
    case TimeFormat::xx_xxS:
      return {Format("{0:N2}s", span.TotalSeconds()), {}};
    case TimeFormat::hh_mm_ss_ms:
      // Milliseconds are cut to hundredths: 347 prints as 34 and adds the digits 3 and 4.
      return {Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", totalHours, minutes, seconds, ms / 10),
              join({pair(totalHours), pair(minutes), pair(seconds), {ms / 100, (ms / 10) % 10}})};
  }
  // Reached only by a value outside the enum; gives an empty text and no digits.
  return {};
}

}  // namespace BINGO
