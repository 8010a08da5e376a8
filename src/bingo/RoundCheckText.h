// The texts of a round's check: the label on the game screen, the round in full after it,
// one history line per round and the command that verifies it.
#pragma once

#include <string>

#include "bingo/RoundSeed.h"
#include "core/save/RoundHistory.h"

namespace BINGO::RoundCheckText {

// "Round 12 · fingerprint 3f2a9c01b7e4"
std::string Label(const RoundSeed& seed);
// Round, cards, seed, fingerprint and tables digest (hex split in halves to fit), and for the
// tutorial round that its draw is fixed.
std::string Details(const RoundEntry& entry);
// Newest first, one line each.
std::string HistoryLines(const RoundHistory& history);
// `bingo verify` with the arguments that reprint this round.
std::string VerifyCommand(const RoundEntry& entry);

inline constexpr const char* kTutorialNote =
    "Tutorial round: its balls, card and corner rewards are fixed, the same for every player; "
    "the seed only drives the other picks.";

}  // namespace BINGO::RoundCheckText
