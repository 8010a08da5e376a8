/*
 * Converts text between UTF-8 and UTF-16 and trims white space directly on the UTF-8 bytes.
 * Decoding goes through one code point at a time: a bad byte yields U+FFFD and the scan moves on
 * by one byte. Encoding joins surrogate pairs and leaves the byte layout to AppendUtf8. The
 * functions keep no state between calls.
 */
#include "launcher/Rez2Text.h"

#include <cstdint>

namespace Rez2 {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // A lone surrogate takes this branch too: 0xD800 becomes ED A0 80, which Utf8ToUtf16 reads
    // back as 0xD800.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Length of a white-space sequence at `i` (forward), 0 when there is none.
std::size_t SpaceAt(std::string_view t, std::size_t i) {
  const auto c = static_cast<unsigned char>(t[i]);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  // C2 A0 is the no-break space; E3 80 80 below is the ideographic space.
  if (c == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xA0) return 2;
  if (c == 0xE3 && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0x80 &&
      static_cast<unsigned char>(t[i + 2]) == 0x80)
    return 3;
  return 0;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    char32_t c = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else {
      // Continuation bytes, C0, C1 and F5 upwards cannot start a character and get 0.
      const std::size_t need = (b >= 0xF0 && b < 0xF5) ? 3 : (b >= 0xE0 && b < 0xF0) ? 2 : (b >= 0xC2 && b < 0xE0) ? 1 : 0;
      if (need && i + need < text.size()) {
        char32_t v = b & (0x3F >> need);
        bool ok = true;
        for (std::size_t k = 1; ok && k <= need; ++k) {
          const auto cb = static_cast<unsigned char>(text[i + k]);
          if ((cb & 0xC0) != 0x80) ok = false;
          else v = (v << 6) | (cb & 0x3F);
        }
        // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte form must
        // reach.
        const char32_t minimum = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
        if (ok && v >= minimum && v <= 0x10FFFF) {
          c = v;
          len = need + 1;
        }
      }
    }
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 here, giving D83D and DE00.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    // After a failure `len` is still 1, so a cut-off E2 82 gives two U+FFFD.
    i += len;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t n = SpaceAt(text, begin);
    if (!n) break;
    begin += n;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back over one white-space character, if there is one at the end.
    std::size_t n = 0;
    // SpaceAt only reads forwards, so each possible length is tried from its own start; the bound
    // keeps the step from passing `begin`.
    for (std::size_t len = 1; len <= 3 && len <= end - begin; ++len)
      if (SpaceAt(text, end - len) == len) { n = len; break; }
    if (!n) break;
    end -= n;
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace Rez2
