// Item-kind names of the table texts ("gold", "Cash", "IPHONE14") to RewardType.
#pragma once

#include <string_view>

#include "basics/RewardType.h"

namespace BINGO {

class ConvertEnum {
 public:
  // Case-insensitive; any other text gives false with `type` = Null.
  static bool TryParse(std::string_view name, RewardType& type);
};

}  // namespace BINGO
