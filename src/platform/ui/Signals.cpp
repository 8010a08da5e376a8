/*
 * Turns SIGINT and SIGTERM into a flag to be polled; once set, it stays set.
 */
#include <csignal>

#include "platform/ui/Backends.h"

namespace Platform {

namespace {
volatile std::sig_atomic_t g_signal = 0;
extern "C" void OnSignal(int) { g_signal = 1; }
}  // namespace

void InstallSignalHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool SignalReceived() { return g_signal != 0; }

}  // namespace Platform
