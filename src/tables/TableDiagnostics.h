// Where table lookups report a miss: the game's diagnostic channel.
#pragma once

#include <string>

#include "basics/Diagnostics.h"

namespace BINGO::TableDiagnostics {

inline void Log(const std::string& message) { Diagnostics::Log(message); }
inline void Error(const std::string& message) { Diagnostics::Error(message); }

}  // namespace BINGO::TableDiagnostics
