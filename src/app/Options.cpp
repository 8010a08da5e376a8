/*
 * Turns the argument list into Options, stopping at the first error with a one-line message. Small
 * parsers check single values; a table in ParseOptions() joins each option that takes a value to
 * its parser and to the wording used when the value is missing or bad. Options that depend on each
 * other are compared only after the loop, so their order on the command line does not matter.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "launcher/Rez2ContentSource.h"

namespace App {

namespace {

// The whole text must be a number: from_chars stops at the first character it cannot use, so "5x"
// fails on ptr == end. It also reads "inf" and "nan", which isfinite refuses.
bool ParseDouble(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// `out` may be written even when the result is false: "12x" stores 12 before the end check fails.
// Callers must go by the return value.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Zero is refused and the limit itself is allowed: 31 * 86400 = 2678400 seconds passes, 2678401
// does not.
bool ParseSeconds(const std::string& text, double& out) {
  return ParseDouble(text, out) && out > 0 && out <= kMaxSeconds;
}

// "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss", from kEarliestNow to kLatestNow.
bool ParseNow(std::string text, Platform::DateTime& out) {
  // The length is tested first, which makes the fixed positions after it valid to index. The
  // separator at position 10 is checked below, once a 'T' has become a space.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[13] != ':' || text[16] != ':') return false;
  if (text[10] == 'T') text[10] = ' ';
  Platform::DateTime moment;
  if (text[10] != ' ' || !Platform::DateTime::TryParse(text, moment)) return false;
  // Both limits are inclusive. `out` is assigned only after this, so a refused time leaves it
  // untouched.
  if (moment < Platform::DateTime::Parse(kEarliestNow) || moment > Platform::DateTime::Parse(kLatestNow)) return false;
  out = moment;
  return true;
}

// "WxH" within the sizes a phone screen takes, from a quarter of the canvas to four times it.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first 'x': "540x960" gives 540 and 960. In "540x960x2" the second part is
  // "960x2", which ParseInt refuses. The caller's sizes change only when both numbers pass.
  const size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  if (w < 90 || h < 160 || w > 4320 || h > 7680) return false;
  width = w;
  height = h;
  return true;
}

// Both texts live at namespace scope because the option table keeps only their c_str() pointers.
// The cast to long keeps decimals out of the message: 2678400, not 2678400.000000.
const std::string kSecondsWanted = "a positive number of seconds, at most " +
                                   std::to_string(static_cast<long>(kMaxSeconds)) + " (31 days)";
const std::string kNowWanted = std::string("a time from ") + kEarliestNow + " to " + kLatestNow +
                               " as \"yyyy-MM-dd HH:mm:ss\" or yyyy-MM-ddTHH:mm:ss";

// Keeps an error on one line whatever the argument holds.
std::string Printable(const std::string& text) {
  // Going through unsigned char matters: with a signed char, bytes from 0x80 up would be negative,
  // count as below 0x20 and turn UTF-8 text into question marks. A line break becomes '?'.
  std::string out;
  for (unsigned char c : text) out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
  return out;
}

}  // namespace

// Defaults and limits are written out here as plain text, so a change to Options, kMaxSeconds or
// the default headless time in Program.cpp has to be repeated by hand.
std::string Usage() {
  return "usage: bingo [options]\n"
         "  --help                 show this text\n"
         "  --headless             run without a window, in simulated time\n"
         "  --print-events         echo every analytics event to the log\n"
         "  --demo                 open the engine demo screen instead of the game\n"
         "  --autoplay             headless: a bot plays the game from its first start\n"
         "  --games N              rounds the bot plays after the tutorial (default 1)\n"
         "  --cards 1|2|4          the card count the bot plays (default: what the game offers)\n"
         "  --keep-balances        the bot buys nothing and submits no cash-out level\n"
         "  --accessibility        the bot first turns on the accessibility options in the settings\n"
         "  --seconds S            simulated seconds to run headless (default 10; at most 31 days)\n"
         "  --seed N               seed of the game's random numbers\n"
         "  --data-dir DIR         the writable data folder (preferences, logs)\n"
         "  --content-dir DIR      the read-only data folder (default: data/ beside the program)\n"
         "  --content-source SRC   where the loading sequence takes content from: packaged (the\n"
         "                         read-only data), local=URL (a file server), local (the web\n"
         "                         table's server) or storage (the bucket); default: the setting\n"
         "  --now TIME             set the local clock: \"yyyy-MM-dd HH:mm:ss\" or yyyy-MM-ddTHH:mm:ss\n"
         "                         (from 0001-01-02 to 9998-12-31)\n"
         "  --screenshot FILE      headless: write the last frame as PNG\n"
         "  --screenshot-dir DIR   headless: write a PNG every --screenshot-every seconds\n"
         "  --screenshot-every S   the interval for --screenshot-dir\n"
         "  --screenshot-size WxH  headless: the picture size (default 540x960, at most 4320x7680)\n"
         "bingo verify ...         work a round out again from its seed (bingo verify --help)\n";
}

// An option given twice keeps its last value, since each setter overwrites the field.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  // The returned result still holds the options read so far; callers must test ok() before using
  // them.
  auto fail = [&](std::string message) {
    result.error = "bingo: " + std::move(message) + " (see --help)";
    return result;
  };

  using Setter = std::function<bool(const std::string&)>;
  // Each setter checks and stores in one step and returns false to refuse the value. "(o.seconds =
  // s, true)" stores and then yields true, because the assigned value itself could be 0 and read
  // as a refusal, as with "--seed 0".
  const std::map<std::string, std::pair<Setter, const char*>> valued{
      {"--seconds", {[&](const std::string& v) { double s; return ParseSeconds(v, s) && (o.seconds = s, true); },
                     kSecondsWanted.c_str()}},
      {"--games", {[&](const std::string& v) { return ParseInt(v, o.games) && o.games >= 0; }, "a count of 0 or more"}},
      {"--cards", {[&](const std::string& v) { return ParseInt(v, o.cards) && (o.cards == 1 || o.cards == 2 || o.cards == 4); },
                   "1, 2 or 4"}},
      {"--seed", {[&](const std::string& v) { int n; return ParseInt(v, n) && (o.seed = n, true); }, "an integer"}},
      {"--data-dir", {[&](const std::string& v) { o.dataDir = v; return !v.empty(); }, "a folder"}},
      {"--content-dir", {[&](const std::string& v) { o.contentDir = v; return !v.empty(); }, "a folder"}},
      {"--content-source",
       {[&](const std::string& v) {
          try {
            // Parsed only to see whether it throws. The text is what is kept, and Boot() parses it
            // again.
            Rez2::Rez2ContentSource::Parse(v);
          } catch (const std::exception&) {
            return false;
          }
          o.contentSource = v;
          return true;
        },
        "packaged, local, local=URL (http or https) or storage"}},
      {"--now", {[&](const std::string& v) { Platform::DateTime t; return ParseNow(v, t) && (o.now = t, true); },
                 kNowWanted.c_str()}},
      {"--screenshot", {[&](const std::string& v) { o.screenshot = v; return !v.empty(); }, "a file name"}},
      {"--screenshot-dir", {[&](const std::string& v) { o.screenshotDir = v; return !v.empty(); }, "a folder"}},
      {"--screenshot-size", {[&](const std::string& v) { return ParseSize(v, o.screenshotWidth, o.screenshotHeight); },
                             "a size WxH from 90x160 to 4320x7680"}},
      {"--screenshot-every",
       {[&](const std::string& v) { return ParseSeconds(v, o.screenshotEvery); }, kSecondsWanted.c_str()}},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Only the first '=' splits, so "--content-source=local=URL" gives the value "local=URL". A
    // single-dash name is not split: "-h=1" is looked up whole and is unknown.
    if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const std::map<std::string, bool*> flags{
        {"--help", &o.help}, {"-h", &o.help}, {"--headless", &o.headless}, {"--print-events", &o.printEvents},
        {"--demo", &o.demo},         {"--autoplay", &o.autoplay}, {"--keep-balances", &o.keepBalances}, {"--accessibility", &o.accessibility}};
    if (auto flag = flags.find(name); flag != flags.end()) {
      // Tests inlineValue and not the value, so "--demo=" is refused too, although its value is
      // empty.
      if (inlineValue) return fail(Printable(name) + " takes no value");
      *flag->second = true;
      continue;
    }
    auto it = valued.find(name);
    if (it == valued.end()) return fail("unknown option '" + Printable(args[i]) + "'");
    if (!inlineValue) {
      if (i + 1 >= args.size()) return fail(name + " needs " + it->second.second);
      // The next argument is taken whatever it looks like, which lets "--seed -5" work. Advancing
      // i keeps the loop from reading it again as an option.
      value = args[++i];
    }
    if (!it->second.first(value)) return fail(name + " needs " + it->second.second + ", got '" + Printable(value) + "'");
  }
  if (o.autoplay && o.demo) return fail("--autoplay plays the game, not the --demo");
  // 0 stands for "not given"; the setter accepts only 1, 2 and 4, so it cannot come from the
  // command line.
  if (o.cards != 0 && !o.autoplay) return fail("--cards is for the --autoplay bot");
  if (o.keepBalances && !o.autoplay) return fail("--keep-balances is for the --autoplay bot");
  if (o.accessibility && !o.autoplay) return fail("--accessibility is for the --autoplay bot");
  // An interval of 0 likewise means none was given. The bot may have a picture folder without one;
  // other runs may not.
  if (!o.screenshotDir.empty() && o.screenshotEvery <= 0 && !o.autoplay) return fail("--screenshot-dir needs --screenshot-every S");
  if (o.screenshotEvery > 0 && o.screenshotDir.empty()) return fail("--screenshot-every needs --screenshot-dir DIR");
  return result;
}

}  // namespace App
