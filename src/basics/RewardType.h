// Every kind of thing a player can own or win, and where a prize-puzzle reward comes from.
#pragma once

#include <optional>
#include <string_view>

namespace BINGO {

enum class RewardType : int {
  Null = 0,
  Gold = 1,
  Cash = 2,
  ScratchCard = 3,
  BingoCard = 4,
  Amazon = 5,
  Walmart = 6,
  BingoBall = 18,
  _ = 19,
  iPhone14 = 20,
  AppleMacBook = 21,
  Sony_TV = 22,
  LouisVuittonBag = 23,
  NintendoSwitch = 24,
  AppleIPadPro = 25,
  PhilipsCoffee = 26,
  GUCCIBag = 27,
  CHANELPerfume = 28,
  DysonSupersonic = 29,
  AppleWatchSE = 30,
  AppleAirpodPro = 31,
  LuckyPuzzle = 32,
  BingoCard_120 = 33,
};

enum class PrizeGetPos : int { Draw = 0, Bubble = 1, Claim = 2, ClaimAD = 3, DailyPrize_1 = 4, DailyPrize_2 = 5 };

// The member's own name ("Gold", "iPhone14"); "" for a value that is no member.
std::string_view RewardTypeName(RewardType type);
// The member named exactly `name`.
std::optional<RewardType> RewardTypeFromName(std::string_view name);
// True for the real-product prizes iPhone14 ... AppleAirpodPro.
constexpr bool IsRealPrize(RewardType type) {
  return static_cast<int>(type) >= 20 && static_cast<int>(type) <= 31;
}

}  // namespace BINGO
