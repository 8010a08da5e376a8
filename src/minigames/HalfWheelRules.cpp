/*
 * Holds the half wheel's angle arithmetic, the pointer's back-and-forth motion and the multiplier
 * lookup.
 */
#include "minigames/HalfWheelRules.h"

#include <algorithm>
#include <cmath>

#include "basics/text/NumberFormat.h"

namespace BINGO::HalfWheelRules {

float SegmentAngle(int i, int n) {
  if (n <= 0) return 0;
  // The middle of segment i: with n = 8, segment 0 sits at 78.75 degrees and segment 7 at -78.75.
  return 90.f - (180.f / static_cast<float>(n)) * (static_cast<float>(i) + 0.5f);
}

int StopIndex(float rotation, int n) {
  if (n <= 0) return 1;
  const float width = 180.f / static_cast<float>(n);
  // With n = 8 a rotation of -50 gives 50 / 22.5, floored to 2, so segment 3. A full 180 would
  // give 9 and is clamped to 8.
  const int index = static_cast<int>(std::floor(std::fabs(rotation) / width)) + 1;
  return std::clamp(index, 1, n);
}

void Sweep::Step(float dt, float speed) {
  rotation += dt * speed * direction;
  // Only the direction changes at a limit; rotation keeps any overshoot until the next step.
  if (rotation <= kTurnLow) direction = 1;
  if (rotation >= kTurnHigh) direction = -1;
}

float MultiplierAt(RewardType type, int index) {
  const size_t i = static_cast<size_t>(std::clamp(index, 1, 8) - 1);
  return type == RewardType::BingoBall ? static_cast<float>(ballMultis[i]) : slotsMultis[i];
}

std::string MultiplierText(RewardType type, int index) {
  return "x" + NumberFormat::Shortest(MultiplierAt(type, index));
}

}  // namespace BINGO::HalfWheelRules
