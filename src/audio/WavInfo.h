// The playing time of a PCM WAV file, read from its header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace BINGO {

// Seconds of sound; nullopt when the bytes are not a PCM WAV file.
std::optional<double> WavLength(std::span<const std::uint8_t> bytes);

}  // namespace BINGO
