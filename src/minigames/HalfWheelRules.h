// The half wheel's rules: where its segments sit, how the pointer sweeps, which segment it
// stops on and what each segment multiplies.
#pragma once

#include <array>
#include <string>

#include "basics/RewardType.h"

namespace BINGO::HalfWheelRules {

// Segment 1 first.
constexpr std::array<int, 8> ballMultis{5, 4, 4, 2, 2, 5, 3, 3};
constexpr std::array<float, 8> slotsMultis{1.5f, 1.8f, 2.f, 1.5f, 2.f, 1.8f, 1.3f, 1.3f};

constexpr float kTurnLow = -178, kTurnHigh = 2;  // the sweep turns back here
constexpr float kPointerStart = 90;

// The angle of segment i (0-based) of n: 90 - (180 / n) * (i + 0.5).
float SegmentAngle(int i, int n);
// The segment (1 ... n) under the pointer at `rotation` (0 ... -180).
int StopIndex(float rotation, int n);

struct Sweep {
  float rotation = 0;
  float direction = -1;
  // Moves by dt x speed and turns back past the ends.
  void Step(float dt, float speed);
  float PointerAngle() const { return rotation + kPointerStart; }
};

// The multiplier of segment `index` (1-based): of balls for BingoBall, of slot rewards
// otherwise. Indices outside 1 ... 8 are kept within it.
float MultiplierAt(RewardType type, int index);
// "x5", "x1.5", "x2".
std::string MultiplierText(RewardType type, int index);

}  // namespace BINGO::HalfWheelRules
