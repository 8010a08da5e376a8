// Scratch cards as every screen shows them: whole cards and the hundredths toward the next
// one, from the stored hundredths ("2.50" for 250, "0.16" for 16).
#pragma once

#include <cstdint>
#include <string>

namespace BINGO::ScratchCardText {

// The format of a rolling number that counts in cards; it shows what Cards shows.
inline constexpr const char* kRollFormat = "{0:N2}";
inline constexpr const char* kGainRollFormat = "+{0:N2}";
inline constexpr int kHundredthsPerCard = 100;

std::string Cards(int64_t hundredths);
// The value a rolling number counts in.
inline float InCards(int64_t hundredths) { return static_cast<float>(hundredths) / kHundredthsPerCard; }

}  // namespace BINGO::ScratchCardText
