/*
 * Keeps a single static failure with its retry closure; a new report replaces the previous one.
 */
#include "delivery/LoadingFailure.h"

#include "platform/system/Log.h"

namespace BINGO {

void LoadingFailure::Report(const std::string& cause, std::function<void()> retry) {
  Platform::Log::Error("loading failed: {}", cause);
  failed_ = true;
  cause_ = cause;
  retry_ = std::move(retry);
}

void LoadingFailure::Retry() {
  if (!failed_) return;
  // Taken out before Reset, which would clear it. Resetting first also matters because the retry
  // may fail at once and call Report, whose new failure must survive.
  auto retry = std::move(retry_);
  Reset();
  Platform::Log::Info("loading: trying again");
  if (retry) retry();
}

void LoadingFailure::Reset() {
  failed_ = false;
  cause_.clear();
  retry_ = {};
}

}  // namespace BINGO
