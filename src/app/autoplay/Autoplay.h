// The bot that plays the real game headless: from the launch through the loading, the
// disclaimer, the tutorial round and N normal rounds, clicking only what a player could
// click (called numbers on the cards, the card pages, the claim or close buttons of pop-ups,
// the card count, play). It checks that every flow finishes (FlowCheck), prints one line per
// step and a JSON summary at the end.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/autoplay/FlowCheck.h"

#include <nlohmann/json.hpp>

namespace App {

struct AutoplayOptions {
  int games = 1;                   // normal rounds after the tutorial
  int cards = 0;                   // card count chosen at home: 1, 2 or 4 (0: as the game offers)
  std::string screenshotDir;       // home and round screenshots (empty: none)
  double screenshotEvery = 0;      // also one every this many simulated seconds (0: none)
  double maxSimulatedSeconds = 7200;
  bool spends = true;  // buys a pack in the shop and submits cash-out levels (false: keeps every balance)
  bool accessibility = false;      // turn the accessibility options on in the settings first
  int screenshotWidth = 540;
  int screenshotHeight = 960;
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
  int scratchCardsPlayed = 0;
  double prizePieces = 0;
  int adsWatched = 0;
  int guideTaps = 0;  // taps on the tutorial's pointers
  int popupsRequested = 0;
  int popupsShown = 0;
  std::vector<std::string> notBuilt;  // screens the game asked for that are not built yet
  std::vector<RoundRecord> rounds;
  int roundsChecked = 0;                // "Check this round" opened and matching
  nlohmann::ordered_json ledger;        // per round: cost, gains, lines, balls, ads, time
  nlohmann::ordered_json roundHistory;  // the saved checks of the last rounds
  double simulatedSeconds = 0;
  std::string ToJson() const;
};

// Expects the platform booted headless and the launch scene requested. Ends by telling the
// game it quits.
AutoplaySummary RunAutoplay(const AutoplayOptions& options, std::ostream& out);

}  // namespace App
