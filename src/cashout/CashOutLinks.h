// How the cash-out screens open one another: through the feature bundle's templates once the
// program connects it, else from the read-only layouts.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ResetHooks.h"

namespace BINGO {

class Panel;

struct CashOutLinks {
  // ABTools::ShowCashPanel(name).
  static inline std::function<Panel*(const std::string&)> ShowCashPanel;

  static Panel* Show(const std::string& name);

 private:
  static void Clear() { ShowCashPanel = {}; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace BINGO
