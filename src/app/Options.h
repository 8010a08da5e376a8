// The command line of the bingo program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/DateTime.h"

namespace App {

struct Options {
  bool help = false;
  bool headless = false;
  bool printEvents = false;  // echo every analytics event to the log
  bool demo = false;         // the engine demo screen instead of the game
  bool autoplay = false;     // headless: a bot plays the game (implies --headless)
  int games = 1;             // rounds the bot plays after the tutorial
  int cards = 0;             // the bot's card count, 1, 2 or 4 (0: what the game offers)
  bool keepBalances = false;  // the bot buys nothing and submits no cash-out level
  bool accessibility = false;  // the bot turns the accessibility options on first
  std::optional<double> seconds;  // simulated seconds headless (10 when not given)
  std::optional<int> seed;
  std::string dataDir;
  std::string contentDir;
  std::string contentSource;  // packaged, local, local=URL or storage; empty: the setting's
  std::optional<Platform::DateTime> now;
  std::string screenshot;
  std::string screenshotDir;
  double screenshotEvery = 0;
  int screenshotWidth = 540;  // headless picture size
  int screenshotHeight = 960;
};

struct ParseResult {
  Options options;
  std::string error;  // one line; empty when the command line is good
  bool ok() const { return error.empty(); }
};

// `args` without the program name. Accepts "--name value" and "--name=value".
ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

// The exit code for a bad command line.
constexpr int kBadOptions = 2;

// The longest run (--seconds, --screenshot-every): a month covers every period the game counts
// (days, the ten-day prize period, countdowns) and still ends within hours headless.
constexpr double kMaxSeconds = 31 * 86400.0;
// --now: a record's "never" is 0001-01-01, so the clock starts after that day; the last year
// of the calendar is kept for the run and the periods the game counts forward from now.
constexpr const char* kEarliestNow = "0001-01-02 00:00:00";
constexpr const char* kLatestNow = "9998-12-31 23:59:59";

}  // namespace App
