// A round's seed and what it commits to. The fingerprint, SHA-256 of the text
// seed-hex ‖ round number ‖ tables-digest-hex, is shown before the first ball; the seed is
// shown after the round, so anyone can recompute the fingerprint, the draw and the cards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Random.h"

namespace BINGO {

struct RoundSeed {
  static constexpr size_t kBytes = 32;
  static constexpr size_t kShortFingerprint = 12;  // hex digits shown on the game screen

  std::array<uint8_t, kBytes> bytes{};
  int round = 0;       // the player's round count, the tutorial round included
  std::string tables;  // hex SHA-256 of the tables in use

  std::string SeedHex() const;
  // Lowercase hex SHA-256 of SeedHex() + decimal round + tables.
  std::string Fingerprint() const;
  std::string ShortFingerprint() const { return Fingerprint().substr(0, kShortFingerprint); }
  // A generator of its own for one part of the round: its state is the first 16 bytes of
  // SHA-256(seed bytes ‖ name), read as four little-endian words.
  Platform::RandomGenerator Stream(std::string_view name) const;

  // 64 hex digits (either case); nothing for any other text.
  static std::optional<std::array<uint8_t, kBytes>> ParseSeed(std::string_view hex);
};

// The streams of a round: the draw, the cards and their start rewards come from "deal", the
// extra balls from "extra", every other pick during the round from "play" (the game's shared
// generator is set to it when the round begins).
namespace RoundStreams {
inline constexpr std::string_view kDeal = "deal";
inline constexpr std::string_view kExtra = "extra";
inline constexpr std::string_view kPlay = "play";
}  // namespace RoundStreams

}  // namespace BINGO
