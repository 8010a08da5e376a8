// How a remaining time is shown: the main text and, for some formats, single-digit texts.
#pragma once

#include <string>
#include <vector>

#include "platform/system/TimeSpan.h"

namespace BINGO {

enum class TimeFormat : int {
  xxDxxHxxMxxS = 0,
  xxHxxMxxS = 1,
  xxMxxS = 2,
  xxS = 3,
  dd_hh_mm_ss = 4,
  hh_mm_ss = 5,
  mm_ss = 6,
  xx_xxS = 7,
  hh_mm_ss_ms = 8,
};

struct TimeText {
  std::string main;
  std::vector<int> digits;  // empty for formats without digit texts
};

// Components are the part within their unit (hours 0-23); "total hours" may exceed 23.
TimeText FormatTime(Platform::TimeSpan span, TimeFormat format);

}  // namespace BINGO
