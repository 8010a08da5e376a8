// Prize pieces are stored as the decimal text of a 32-bit float.
#pragma once

#include <string>
#include <string_view>

namespace BINGO::PrizePieces {

// The value of a piece text; texts written with a decimal comma read too. An unreadable
// text reads as 0.
float Parse(std::string_view text);
// The shortest text that reads back to the same float.
std::string Text(float value);

}  // namespace BINGO::PrizePieces
