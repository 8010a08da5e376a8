/*
 * Draws bytes from OpenSSL's generator; the byte, integer and range methods all get theirs through
 * Fill, so one place handles large buffers and a failed draw.
 */
#include "platform/system/StrongRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform {

void StrongRandom::Fill(std::span<uint8_t> out) {
  // RAND_bytes takes an int count; fill larger buffers in pieces.
  while (!out.empty()) {
    const size_t n = out.size() < static_cast<size_t>(INT_MAX) ? out.size() : INT_MAX;
    if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) {
      char reason[256];
      ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
      throw std::runtime_error(std::string("StrongRandom: RAND_bytes failed: ") + reason);
    }
    out = out.subspan(n);
  }
}

std::vector<uint8_t> StrongRandom::Bytes(size_t count) {
  std::vector<uint8_t> bytes(count);
  Fill(bytes);
  return bytes;
}

uint32_t StrongRandom::NextUInt32() {
  uint8_t b[4];
  Fill(b);
  uint32_t v;
  std::memcpy(&v, b, sizeof v);
  return v;
}

uint64_t StrongRandom::NextUInt64() {
  uint8_t b[8];
  Fill(b);
  uint64_t v;
  std::memcpy(&v, b, sizeof v);
  return v;
}

int StrongRandom::NextInt(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Unsigned subtraction, because the distance from INT_MIN to INT_MAX would overflow an int.
  const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min);
  // Equals 2^32 mod span, since unsigned negation wraps. For span 6 it is 4: draws 0 to 3 are
  // repeated, and the other 4294967292 values split evenly into six remainders. Without this,
  // small remainders would come up slightly more often.
  const uint32_t threshold = (0u - span) % span;
  uint32_t r;
  do {
    r = NextUInt32();
  } while (r < threshold);
  return static_cast<int>(static_cast<uint32_t>(min) + r % span);
}

}  // namespace Platform
