// Calls the home-screen pickups make into the home screen, which is built on its own. The
// program fills the entries with the screens' links; an empty entry is skipped.
#pragma once

#include <functional>

namespace BINGO {

struct PickupLinks {
  // HomePanel::OnFlyBoxButton(): the flying box's reward box.
  static inline std::function<void()> OnFlyBoxButton;

  static void Clear() { OnFlyBoxButton = nullptr; }
};

}  // namespace BINGO
