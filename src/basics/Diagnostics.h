// The game's diagnostic channel (table misses and other expected oddities): it accepts any
// value and discards it.
#pragma once

namespace BINGO::Diagnostics {

template <class T>
void Log(const T&) {}
template <class T>
void Warn(const T&) {}
template <class T>
void Error(const T&) {}

}  // namespace BINGO::Diagnostics
