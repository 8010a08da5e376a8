// Frame time, read once per frame by the frame loop.
#pragma once

#include <cstdint>

namespace Platform {

class Time {
 public:
  static float deltaTime;          // scaled, clamped to maximumDeltaTime
  static float unscaledDeltaTime;  // real time of the last frame (the fixed step headless)
  static double time;              // scaled time since start
  static double unscaledTime;      // unscaled time since start
  static uint64_t frameCount;      // frames begun so far
  static float timeScale;          // 0 freezes scaled time (and Wait::Seconds)
  static float maximumDeltaTime;

  // Called by the frame loop at the start of each frame.
  static void Advance(float unscaledDelta);
  static void Reset();
};

}  // namespace Platform
