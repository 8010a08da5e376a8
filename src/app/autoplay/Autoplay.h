// The bot that plays the real game headless: from the launch through the loading, the
// disclaimer, the tutorial round and N normal rounds, clicking only what a player could
// click (called numbers on the cards, the claim or close buttons of pop-ups, play). It prints
// one line per step and a JSON summary at the end.
#pragma once

#include <iosfwd>
#include <string>

namespace App {

struct AutoplayOptions {
  int games = 1;                   // normal rounds after the tutorial
  std::string screenshotDir;       // home and round screenshots (empty: none)
  double maxSimulatedSeconds = 7200;
};

struct AutoplaySummary {
  bool ok = false;
  std::string error;
  bool disclaimerShown = false;
  bool tutorialPlayed = false;
  int gamesPlayed = 0;
  int lines = 0;
  int daubs = 0;
  int tickets = 0;
  int gold = 0;
  int cash = 0;            // cents
  double scratchCards = 0;  // whole cards
  double prizePieces = 0;
  int adsWatched = 0;
  int guideTaps = 0;  // taps on the tutorial's pointers
  double simulatedSeconds = 0;
  std::string ToJson() const;
};

// Expects the platform booted headless and the launch scene requested.
AutoplaySummary RunAutoplay(const AutoplayOptions& options, std::ostream& out);

}  // namespace App
