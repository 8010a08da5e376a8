/*
 * Runs FormatTime over a table of spans and formats and compares both the text and the list of
 * digits, which is empty for formats that give none.
 */
#include <gtest/gtest.h>

#include "core/time/TimeFormat.h"

using namespace BINGO;
using Platform::TimeSpan;

namespace {
TimeSpan Seconds(double s) { return TimeSpan::FromSeconds(s); }
}  // namespace

TEST(TimeFormat, NineFormats) {
  struct Case {
    TimeSpan span;
    TimeFormat format;
    const char* main;
    std::vector<int> digits;
  };
  // 3725 s is 1 h 2 min 5 s. For 25 hours hh_mm_ss shows all 25, xxHxxMxxS only the 1 left over,
  // and dd_hh_mm_ss carries a day. xxS likewise drops whole minutes, 75 giving 15, while xx_xxS
  // shows the total seconds.
  const Case cases[] = {
      {Seconds(3725), TimeFormat::hh_mm_ss, "01:02:05", {0, 1, 0, 2, 0, 5}},
      {Seconds(25 * 3600), TimeFormat::hh_mm_ss, "25:00:00", {2, 5, 0, 0, 0, 0}},
      {Seconds(25 * 3600), TimeFormat::xxHxxMxxS, "01h:00m:00s", {}},
      {Seconds(25 * 3600), TimeFormat::dd_hh_mm_ss, "01:01:00:00", {0, 1, 0, 1, 0, 0, 0, 0}},
      {Seconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5), TimeFormat::xxDxxHxxMxxS, "02d:03h:04m:05s", {}},
      {Seconds(3725), TimeFormat::xxMxxS, "02m:05s", {}},
      {Seconds(75), TimeFormat::xxS, "15s", {1, 5}},
      {Seconds(61.5), TimeFormat::xx_xxS, "61.50s", {}},
      {Seconds(61), TimeFormat::xx_xxS, "61.00s", {}},
      {Seconds(61), TimeFormat::mm_ss, "01:01", {0, 1, 0, 1}},
      {Seconds(3725.47), TimeFormat::hh_mm_ss_ms, "01:02:05:47", {0, 1, 0, 2, 0, 5, 4, 7}},
      {Seconds(1234567.5), TimeFormat::xx_xxS, "1,234,567.50s", {}},
  };
  for (const auto& c : cases) {
    const TimeText shown = FormatTime(c.span, c.format);
    EXPECT_EQ(shown.main, c.main) << static_cast<int>(c.format);
    EXPECT_EQ(shown.digits, c.digits) << c.main;
  }
}
