/*
 * Turns hex colour text into four float channels, writing the result only after every digit has
 * been accepted.
 */
#include "platform/engine/Math.h"

#include <cstring>

namespace Platform {

namespace {
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::TryParseHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  const size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha keeps this 1 when only six digits are given.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    const int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace Platform
