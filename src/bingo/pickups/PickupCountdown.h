// The return timer of the home-screen pickups: whole seconds counted down one a second.
#pragma once

namespace BINGO {

struct PickupCountdown {
  int curTime = 0;
  bool running = false;

  void Start(int seconds) {
    curTime = seconds;
    running = true;
  }
  // One second has passed; true when the countdown has just reached 0.
  bool Tick() {
    if (!running) return false;
    if (--curTime > 0) return false;
    curTime = 0;
    running = false;
    return true;
  }
};

}  // namespace BINGO
