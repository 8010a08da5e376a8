// Text helpers of the launcher: UTF-8 / UTF-16 conversion and trimming.
#pragma once

#include <string>
#include <string_view>

namespace Rez2 {

// Invalid UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Lone surrogates are written as three-byte sequences so that a round trip keeps them.
std::string Utf16ToUtf8(std::u16string_view text);
// Removes white space (ASCII, no-break space, ideographic space) from both ends.
std::string Trim(std::string_view text);

}  // namespace Rez2
