/*
 * Passes a message to the one installed handler or, when none is set, prints it to stderr, as in
 * "[warning] text".
 */
#include "platform/engine/Diagnostics.h"

#include <cstdio>

namespace Platform::Diagnostics {

namespace {
Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}
}  // namespace

void SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void Report(Level level, const std::string& message) {
  if (auto& h = CurrentHandler()) {
    h(level, message);
    return;
  }
  // Indexed by the value of Level, so the order must match the enum.
  static const char* names[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], message.c_str());
}

}  // namespace Platform::Diagnostics
