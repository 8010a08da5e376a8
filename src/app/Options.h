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
  std::optional<double> seconds;  // simulated seconds headless (10 when not given)
  std::optional<int> seed;
  std::string dataDir;
  std::string contentDir;
  std::optional<Platform::DateTime> now;
  std::string screenshot;
  std::string screenshotDir;
  double screenshotEvery = 0;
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

}  // namespace App
