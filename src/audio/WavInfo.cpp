/*
 * Walks the chunks of a RIFF file and divides the size of the sound data by the byte rate. The
 * format chunk must come before the data chunk, otherwise the rate is still 0 and there is no
 * result.
 */
#include "audio/WavInfo.h"

#include <string_view>

namespace BINGO {

namespace {
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
std::string_view Id(const uint8_t* p) { return {reinterpret_cast<const char*>(p), 4}; }
}  // namespace

std::optional<double> WavLength(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || Id(bytes.data()) != "RIFF" || Id(bytes.data() + 8) != "WAVE") return std::nullopt;
  uint32_t byteRate = 0;
  uint16_t format = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = Id(bytes.data() + at);
    const uint32_t size = Le32(bytes.data() + at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
      format = Le16(bytes.data() + body);
      byteRate = Le32(bytes.data() + body + 8);
    } else if (id == "data") {
      if ((format != 1 && format != 0xFFFE) || byteRate == 0) return std::nullopt;
      // A stream that was cut short plays what is there.
      const size_t available = bytes.size() - body;
      // With 88200 bytes per second, 44100 bytes of data give 0.5 seconds.
      return static_cast<double>(size < available ? size : available) / byteRate;
    }
    // Chunks are padded to even length, so a body of 5 bytes moves on by 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace BINGO
