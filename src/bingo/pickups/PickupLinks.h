// Calls the home-screen pickups make into the home screen, which is built on its own. The
// program fills the entries with the screens' links; an empty entry is skipped.
#pragma once

#include <functional>

#include "platform/engine/ResetHooks.h"

namespace BINGO {

struct PickupLinks {
  // HomePanel::OnFlyBoxButton(): the flying box's reward box.
  static inline std::function<void()> OnFlyBoxButton;

 private:
  // Empties the entry (on Application::Reset()).
  static void Clear() { OnFlyBoxButton = nullptr; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace BINGO
