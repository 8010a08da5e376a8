// Calls the save store makes at a sign-in and at the day change into the prize rules, which
// are built above it. The program fills the entries; an empty entry is skipped.
#pragma once

#include <functional>

#include "platform/engine/ResetHooks.h"

namespace BINGO {

struct SaveLinks {
  // PrizeDataHelper::SetDailyPrizeReward(state).
  static inline std::function<void(int)> SetDailyPrizeReward;
  // PrizeDataHelper::SetCurBubble(), PrizeDataHelper::SetRealJackpot().
  static inline std::function<void()> SetCurBubble;
  static inline std::function<void()> SetRealJackpot;

 private:
  // Empties every entry (on Application::Reset()).
  static void Clear() {
    SetDailyPrizeReward = {};
    SetCurBubble = {};
    SetRealJackpot = {};
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace BINGO
