/*
 * Builds plain strings from a round's seed or its saved entry, and changes neither.
 */
#include "bingo/RoundCheckText.h"

namespace BINGO::RoundCheckText {
namespace {

// Up to 32 digits stay on one line; a 64-digit value becomes two lines of 32.
std::string Halves(const std::string& hex) {
  return hex.size() <= 32 ? hex : hex.substr(0, 32) + "\n" + hex.substr(32);
}

std::string Cards(int cards) { return std::to_string(cards) + (cards == 1 ? " card" : " cards"); }

}  // namespace

std::string Label(const RoundSeed& seed) {
  return "Round " + std::to_string(seed.round) + " \xC2\xB7 fingerprint " + seed.ShortFingerprint();
}

std::string Details(const RoundEntry& e) {
  std::string text = "Round " + std::to_string(e.round) + " \xC2\xB7 " + Cards(e.cards) + " \xC2\xB7 " +
                     std::to_string(e.balls.size()) + " balls called\n";
  text += "Seed\n" + Halves(e.seed) + "\n";
  text += "Fingerprint\n" + Halves(e.fingerprint) + "\n";
  // A digest shorter than 16 characters is taken whole, and the ellipsis follows either way.
  text += "Tables " + e.tables.substr(0, 16) + "\xE2\x80\xA6";
  if (e.tutorial) text += std::string("\n") + kTutorialNote;
  return text;
}

std::string HistoryLines(const RoundHistory& history) {
  std::string text;
  // Entries are stored oldest first, so walking backwards puts the newest on top.
  for (auto it = history.rounds.rbegin(); it != history.rounds.rend(); ++it) {
    if (!text.empty()) text += "\n";
    text += "#" + std::to_string(it->round) + "  " + it->fingerprint.substr(0, RoundSeed::kShortFingerprint) + "  " +
            (it->tutorial ? "tutorial, fixed draw" : Cards(it->cards) + ", " + std::to_string(it->balls.size()) + " balls") +
            (it->left ? ", left" : "");
  }
  return text.empty() ? "No rounds yet." : text;
}

// Optional flags appear only when they apply, and the seed gets its own line. Round 12 with 2
// cards and 3 extra balls gives "bingo verify --round 12 --cards 2 --extra-balls 3 --seed", then
// the seed.
std::string VerifyCommand(const RoundEntry& e) {
  std::string command = "bingo verify --round " + std::to_string(e.round) + " --cards " + std::to_string(e.cards);
  if (e.tutorial) command += " --tutorial";
  if (e.extraBalls > 0) command += " --extra-balls " + std::to_string(e.extraBalls);
  return command + " --seed\n" + e.seed;
}

}  // namespace BINGO::RoundCheckText
