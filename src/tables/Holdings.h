// What the player holds of each kind, as the tables' lookups by balance read it: whole units
// (cents, coins, hundredths of a card) for counted kinds, pieces for real prizes. The save
// store gives the live one; tests give their own.
#pragma once

#include <functional>

#include "basics/RewardType.h"

namespace BINGO {

using Holdings = std::function<double(RewardType)>;

}  // namespace BINGO
