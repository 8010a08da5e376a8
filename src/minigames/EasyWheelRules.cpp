#include "minigames/EasyWheelRules.h"

#include <algorithm>
#include <cmath>

namespace V_Module::Wheel::EasyWheelRules {

namespace {
float Width(int n) { return 360.f / static_cast<float>(n); }
}  // namespace

float SegmentAngle(int i, int n) {
  if (n <= 0) return 0;
  return -Width(n) * static_cast<float>(i);
}

float TargetAngle(int index, int n, float u) {
  if (n <= 0) return -kFullTurns;
  const float seg = Width(n);
  const int kept = std::clamp(index, 1, n);
  return std::clamp(u, 0.f, 1.f) * seg - seg / 2 - kFullTurns + seg * static_cast<float>(kept - 1);
}

int SegmentUnderPointer(float angle, int n) {
  if (n <= 0) return 1;
  const float seg = Width(n);
  // Segment i stands at angle - seg * i; the pointer marks the one within half a segment of 0.
  const int i = static_cast<int>(std::floor((angle + seg / 2) / seg));
  return ((i % n) + n) % n + 1;
}

float WithinOneTurn(float angle) {
  float a = std::fmod(angle, 360.f);
  if (a > 0) a -= 360;
  return a;
}

}  // namespace V_Module::Wheel::EasyWheelRules
