// Calls the prize screens make into the feature downloads, built on their own: the program
// fills the entry; an empty one is skipped.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ResetHooks.h"

namespace BINGO {

class Panel;

struct PrizeLinks {
  // ABTools::ShowPanle(template, bundle): a screen from a cached bundle.
  static inline std::function<Panel*(const std::string&, const std::string&)> ShowBundlePanel;

 private:
  static void Clear() { ShowBundlePanel = {}; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace BINGO
