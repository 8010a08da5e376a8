// What the fuzz targets share: the input as text, a property check that fails the run, and
// a quiet headless set-up for targets that reach the settings, the log or the engine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Diagnostics.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// "name\nrest" -> ("name", "rest"); without a line feed the whole text is the name.
inline std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

// A property the parser promises (a round trip, an invariant) that does not hold: abort, so
// libFuzzer keeps the input as a crash and the replay fails.
inline void Expect(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken property: %s\n", property);
  std::abort();
}

// The shared settings file and its application facts, headless, no log or diagnostics
// output (an input that is reported as bad is the normal case here). Once per process.
inline void QuietSetUp() {
  static const bool done = [] {
    Platform::AppInfo::Configure(BINGO_SOURCE_DIR "/content/settings.json");
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::ClearSinks();
    Platform::Diagnostics::SetHandler([](Platform::Diagnostics::Level, const std::string&) {});
    Platform::Application::SetHeadless(true);
    return true;
  }();
  (void)done;
}

}  // namespace Fuzz
