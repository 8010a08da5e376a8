// Where table lookups report a miss: the game's diagnostic channel.
#pragma once

#include <string>

#include "core/GameManager.h"

namespace BINGO::TableDiagnostics {

inline void Log(const std::string& message) { GameManager::Log(message); }
inline void Error(const std::string& message) { GameManager::Error(message); }

}  // namespace BINGO::TableDiagnostics
