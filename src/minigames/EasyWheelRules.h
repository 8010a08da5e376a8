// The full wheel's geometry: where each segment sits on the disc, the angle a spin ends on,
// and which segment the fixed pointer (at angle 0) marks for a disc angle.
#pragma once

namespace V_Module::Wheel::EasyWheelRules {

constexpr float kFullTurns = 3600;  // a spin turns ten times before its offset

// The angle of segment i (0-based) of n on the disc: -(360 / n) * i.
float SegmentAngle(int i, int n);
// The angle a spin to segment `index` (1-based, kept within 1 ... n) ends on, for a draw u in
// [0, 1): (360 / n) * (index - 1) - 3600 - (360 / n) / 2 + u * (360 / n).
float TargetAngle(int index, int n, float u);
// The segment (1 ... n) under the pointer when the disc stands at `angle`.
int SegmentUnderPointer(float angle, int n);
// The same position of the disc within one turn (-360, 0]: a spin then always turns fully.
float WithinOneTurn(float angle);

}  // namespace V_Module::Wheel::EasyWheelRules
