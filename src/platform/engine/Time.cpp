/*
 * Keeps a scaled and an unscaled clock, both moved on by Advance.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace Platform {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
uint64_t Time::frameCount = 0;
float Time::timeScale = 1;
float Time::maximumDeltaTime = 1.f / 3.f;

void Time::Advance(float unscaledDelta) {
  // With the default maximum, a one-second stall counts as a third of a second on both clocks.
  unscaledDelta = std::clamp(unscaledDelta, 0.f, maximumDeltaTime);
  unscaledDeltaTime = unscaledDelta;
  deltaTime = unscaledDelta * std::max(timeScale, 0.f);
  time += deltaTime;
  unscaledTime += unscaledDelta;
  ++frameCount;
}

// maximumDeltaTime keeps its current value.
void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0;
  time = unscaledTime = 0;
  frameCount = 0;
  timeScale = 1;
}

}  // namespace Platform
