// What the half wheel multiplies: the slot machine's prize or the extra balls.
#pragma once

namespace BINGO {

enum class HalfWheelGetPos : int { BingoSlots = 0, AddBall = 1 };

}  // namespace BINGO
