// Calls the home-screen pickups make into the home screen, which is built on its own. The
// home screen fills the entries when it is created; an empty entry is skipped.
#pragma once

#include <functional>

namespace BINGO {

struct PickupLinks {
  // HomePanel::OnFlyBoxButton(): the flying box's reward box.
  static inline std::function<void()> OnFlyBoxButton;

  static void Clear() { OnFlyBoxButton = nullptr; }
};

}  // namespace BINGO
