// The one failure of the game's loading, from the launch of the packaged module to the end of
// the loading sequence: the cause (for the log) and the way to try again. The loading screen
// shows it to the player with a retry button; the player never sees the cause.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/ResetHooks.h"

namespace BINGO {

class LoadingFailure {
 public:
  // Logs the cause as an error and keeps it with `retry`, which runs the failed part again.
  static void Report(const std::string& cause, std::function<void()> retry);
  static bool HasFailed() { return failed_; }
  static const std::string& Cause() { return cause_; }
  // Forgets the failure and runs its retry; nothing when there is no failure.
  static void Retry();
  // Forgets the failure without retrying (a new process).
  static void Reset();

 private:
  static inline bool failed_ = false;
  static inline std::string cause_;
  static inline std::function<void()> retry_;
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&LoadingFailure::Reset);
};

}  // namespace BINGO
