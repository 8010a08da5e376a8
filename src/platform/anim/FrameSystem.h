// A frame-loop system that registers itself on first use and again after Application::Reset
// (which drops every system): `onReset` runs when the engine drops it.
#pragma once

#include <functional>

#include "platform/engine/Application.h"

namespace Platform {

class FrameSystem {
 public:
  FrameSystem(FramePhase phase, int order, std::function<void()> run, std::function<void()> onReset);
  // Adds the system to the frame loop unless it is there already.
  void Ensure();

 private:
  FramePhase phase_;
  int order_;
  std::function<void()> run_;
  std::function<void()> onReset_;
  bool registered_ = false;
};

}  // namespace Platform
