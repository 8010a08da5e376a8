// Where the engine reports bad content and failed routines. main() routes it to the log.
#pragma once

#include <functional>
#include <string>

namespace Platform::Diagnostics {

enum class Level { Info, Warning, Error };
using Handler = std::function<void(Level, const std::string&)>;

void SetHandler(Handler handler);
void Report(Level level, const std::string& message);
inline void Info(const std::string& m) { Report(Level::Info, m); }
inline void Warn(const std::string& m) { Report(Level::Warning, m); }
inline void Error(const std::string& m) { Report(Level::Error, m); }

}  // namespace Platform::Diagnostics
