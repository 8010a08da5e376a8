/*
 * Deals a round again from its seed, round number and table digest, then prints it and, given a
 * saved round, lists where the two differ. Parse reads the command line into a VerifyArgs,
 * LoadRecord fills it further from the saved round, and RunVerify loads the tables, completes the
 * seed and deals. Print and Compare both work on that one dealt result. Parse and LoadRecord
 * report trouble as a returned message, where an empty string means success.
 */
#include "app/Verify.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <iomanip>
#include <optional>
#include <ostream>

#include "bingo/RoundDeal.h"
#include "bingo/RoundSeed.h"
#include "core/save/RecordJson.h"
#include "core/save/RoundHistory.h"
#include "platform/system/AppInfo.h"
#include "platform/system/ContentFiles.h"
#include "tables/TableSet.h"

namespace App {
namespace {

using BINGO::RoundEntry;
using BINGO::RoundSeed;

// Kept for command lines that cannot be used; an unreadable file or a mismatch returns 1.
constexpr int kBadArgs = 2;
constexpr int kDefaultDrawSize = 40;  // the ball caller's own default, when the layout sets none

// The optional fields tell "not given" apart from a value, so a saved round can fill the gaps
// without overriding the command line. Cards, tutorial and extraBalls have plain defaults and
// cannot make that distinction.
struct VerifyArgs {
  std::optional<RoundSeed> seed;
  std::optional<int> round;
  int cards = 1;
  bool tutorial = false;
  int extraBalls = 0;
  std::optional<int> drawSize;
  std::string tables;  // folder with builtin/ and tables/
  std::string record;  // a saved round to compare with
  // Set only by LoadRecord; its presence is what makes RunVerify compare.
  std::optional<RoundEntry> expected;
};

// Accepts only text that is a number from end to end: "", "12x", "+5" and values too large for int
// all give nullopt. "-3" does parse, so callers check the range themselves.
std::optional<int> ParseInt(const std::string& text) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// The ball caller's draw size in the game screen's layout.
std::optional<int> LayoutDrawSize(const std::filesystem::path& folder) {
  const auto text = Platform::ContentFiles::TryReadIn(folder, "layouts/GamePanel.json");
  if (!text) return std::nullopt;
  // With exceptions turned off, malformed JSON comes back as a discarded value, which must be
  // tested before the walk.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  std::optional<int> found;
  // Walks depth first and stops entering nodes once a value is found. It is a std::function
  // because a lambda held in auto could not call itself by name.
  const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (found || !node.is_object()) return;
    if (auto c = node.find("components"); c != node.end() && c->is_array())
      for (const auto& comp : *c)
        if (comp.value("component", "") == "BallsCtrl" && comp.contains("mMaxBallCount") &&
            comp["mMaxBallCount"].is_number_integer())
          found = comp["mMaxBallCount"].get<int>();
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
      for (const auto& child : *ch) walk(child);
  };
  if (!json.is_discarded()) walk(json);
  return found;
}

// Takes both "--name=value" and "--name value": "--cards=2" is split at the equals sign into
// "--cards" and "2". When an option is repeated, the later one wins. Returns the message for the
// first bad option, or an empty string.
std::string Parse(const std::vector<std::string>& args, VerifyArgs& a) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    // The bare --tutorial stands alone, so it must not swallow the argument after it.
    const bool flag = name == "--tutorial";
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else if (!flag) {
      if (i + 1 >= args.size()) return name + " needs a value";
      value = args[++i];
    }
    if (name == "--seed") {
      const auto bytes = RoundSeed::ParseSeed(value);
      if (!bytes) return "--seed takes 64 hex digits";
      // Only the bytes are known at this point; RunVerify adds the round number and the table
      // digest later.
      a.seed.emplace();
      a.seed->bytes = *bytes;
    } else if (name == "--round") {
      // ParseInt gives nullopt for text that is no number, so the next line tests the optional
      // before it reads the value.
      a.round = ParseInt(value);
      if (!a.round || *a.round < 1) return "--round takes a round number from 1";
    } else if (name == "--cards") {
      const auto c = ParseInt(value);
      if (!c || (*c != 1 && *c != 2 && *c != 4)) return "--cards takes 1, 2 or 4";
      a.cards = *c;
    } else if (name == "--extra-balls") {
      const auto c = ParseInt(value);
      if (!c || *c < 0 || *c > 75) return "--extra-balls takes 0 to 75";
      a.extraBalls = *c;
    } else if (name == "--draw-size") {
      a.drawSize = ParseInt(value);
      if (!a.drawSize || *a.drawSize < 1 || *a.drawSize > 75) return "--draw-size takes 1 to 75";
    } else if (name == "--tutorial") {
      a.tutorial = true;
    } else if (name == "--tables") {
      a.tables = value;
    } else if (name == "--record") {
      a.record = value;
    } else {
      return "unknown option " + name;
    }
  }
  return {};
}

// Fills what the command line left open from the saved round.
std::string LoadRecord(VerifyArgs& a) {
  std::string text;
  try {
    text = Platform::ContentFiles::ReadFile(a.record);
  } catch (const std::exception& e) {
    return "cannot read " + a.record + ": " + e.what();
  }
  const auto json = BINGO::RecordJsonValue::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return a.record + " is not a JSON object";
  RoundEntry e;
  std::vector<std::string> problems;
  BINGO::RecordReader reader(json, problems);
  // The reader notes each field of the wrong type in problems instead of stopping; only the first
  // one is reported.
  e.VisitFields(reader);
  if (!problems.empty()) return a.record + ": " + problems.front() + " has the wrong type";
  const auto bytes = RoundSeed::ParseSeed(e.seed);
  if (!bytes) return a.record + ": the seed is not 64 hex digits";
  // A seed from the command line wins, but the saved one stays in the expected entry, so Compare
  // measures the deal of the given seed against the saved round.
  if (!a.seed) {
    a.seed.emplace();
    a.seed->bytes = *bytes;
  }
  if (!a.round) a.round = e.round;
  // These three always come from the record and replace what the command line said.
  a.cards = e.cards;
  a.tutorial = e.tutorial;
  a.extraBalls = e.extraBalls;
  // A saved count of 0 is treated as not recorded and leaves the draw size to the layout or the
  // default.
  if (!a.drawSize && e.maxBallCount > 0) a.drawSize = e.maxBallCount;
  // The move comes last because the lines above still read the entry.
  a.expected = std::move(e);
  return {};
}

// The centre is tested first, so a reward on that tile is never marked. Kinds without a mark give
// a space, which keeps the columns aligned.
char TileMark(BINGO::BingoExtraRewardType kind, int index) {
  if (index == BINGO::kCentreTile) return '*';
  switch (kind) {
    case BINGO::BingoExtraRewardType::RandomReward_Gold: return 'g';
    case BINGO::BingoExtraRewardType::RandomReward_Cash: return '$';
    default: return ' ';
  }
}

void Print(const VerifyArgs& a, const RoundSeed& seed, const BINGO::DealtRound& dealt, size_t tableFiles,
           std::ostream& out) {
  out << "round " << seed.round << ", " << a.cards << (a.cards == 1 ? " card" : " cards");
  if (a.tutorial) out << ", the tutorial round: its balls, card and corner rewards are fixed (the same for every player)";
  out << "\n";
  out << "seed        " << seed.SeedHex() << "\n";
  out << "tables      " << seed.tables << " (" << tableFiles << " files of " << a.tables << ")\n";
  out << "fingerprint " << seed.Fingerprint() << "\n";
  out << "shown as    " << seed.ShortFingerprint() << "\n";
  out << "balls in call order (" << dealt.drawSize << " drawn";
  // The call order holds the drawn balls and the extra ones: with a draw of 40 and 43 balls in the
  // order, this prints "40 drawn + 3 extra".
  if (dealt.callOrder.size() > static_cast<size_t>(dealt.drawSize))
    out << " + " << dealt.callOrder.size() - dealt.drawSize << " extra";
  out << "):\n";
  // Fifteen balls go on a line. Index 0 or 15 starts one with two spaces and index 14 ends one; 43
  // balls leave a last line of 13, which the check after the loop closes.
  for (size_t i = 0; i < dealt.callOrder.size(); ++i)
    out << (i % 15 == 0 ? "  " : " ") << std::setw(2) << dealt.callOrder[i] << (i % 15 == 14 ? "\n" : "");
  if (dealt.callOrder.size() % 15 != 0) out << "\n";
  for (size_t c = 0; c < dealt.cards.size(); ++c) {
    out << "card " << c + 1 << " (columns B I N G O; * free centre, $ cash tile, g gold tile):\n";
    for (int row = 0; row < BINGO::kBoardSide; ++row) {
      out << " ";
      for (int col = 0; col < BINGO::kBoardSide; ++col) {
        // Tiles are stored row by row: with a side of 5, row 2 and column 3 give index 13.
        const int i = row * BINGO::kBoardSide + col;
        out << " " << std::setw(2) << dealt.cards[c][i] << TileMark(dealt.rewards[c][i], i);
      }
      out << "\n";
    }
  }
}

// The differences between the saved round and what its seed deals; empty when none.
std::vector<std::string> Compare(const RoundEntry& e, const RoundSeed& seed, const BINGO::DealtRound& dealt) {
  std::vector<std::string> diffs;
  if (e.tables != seed.tables)
    diffs.push_back("the round used tables " + e.tables + ", the tables given have " + seed.tables);
  if (e.fingerprint != seed.Fingerprint()) diffs.push_back("the fingerprint shown was " + e.fingerprint);
  // Only the first wrong ball is reported. A saved list shorter than the call order is no
  // difference, so a round that ended early can still match.
  for (size_t i = 0; i < e.balls.size(); ++i) {
    if (i >= dealt.callOrder.size()) {
      diffs.push_back("ball " + std::to_string(i + 1) + " (" + std::to_string(e.balls[i]) + ") is beyond the draw");
      break;
    }
    if (e.balls[i] != dealt.callOrder[i]) {
      diffs.push_back("ball " + std::to_string(i + 1) + " was " + std::to_string(e.balls[i]) + ", the seed calls " +
                      std::to_string(dealt.callOrder[i]));
      break;
    }
  }
  if (e.cardNumbers.size() != dealt.cards.size())
    diffs.push_back("the round had " + std::to_string(e.cardNumbers.size()) + " cards, the seed deals " +
                    std::to_string(dealt.cards.size()));
  // The bound is the smaller card count, since a difference in count was reported just above.
  for (size_t c = 0; c < e.cardNumbers.size() && c < dealt.cards.size(); ++c) {
    const auto& saved = e.cardNumbers[c];
    for (size_t i = 0; i < dealt.cards[c].size(); ++i) {
      // A saved card with too few tiles falls through to the report and shows the tile as
      // "missing". Each card reports only its first wrong tile.
      if (i < saved.size() && saved[i] == dealt.cards[c][i]) continue;
      diffs.push_back("card " + std::to_string(c + 1) + " tile " + std::to_string(i + 1) + " was " +
                      (i < saved.size() ? std::to_string(saved[i]) : std::string("missing")) + ", the seed deals " +
                      std::to_string(dealt.cards[c][i]));
      break;
    }
  }
  return diffs;
}

}  // namespace

std::string VerifyUsage() {
  return "bingo verify --seed HEX --round N [--cards 1|2|4] [--tutorial] [--extra-balls N] [--draw-size N]\n"
         "             [--tables DIR]\n"
         "bingo verify --record FILE [--tables DIR]\n"
         "  --seed HEX         the round's seed (64 hex digits), shown by \"Check this round\"\n"
         "  --round N          the round number\n"
         "  --cards N          the cards played (default 1)\n"
         "  --tutorial         the tutorial round (fixed balls and card)\n"
         "  --extra-balls N    extra balls the half wheel added (default 0)\n"
         "  --draw-size N      balls in the draw (default: what layouts/GamePanel.json of DIR sets)\n"
         "  --tables DIR       the folder with builtin/ and tables/ (default: the read-only data folder)\n"
         "  --record FILE      a round as the game saved it (JSON): compared ball by ball and card by card;\n"
         "                     exit code 1 on any difference\n";
}

// The order matters: options first, then the record, then the default folder, then the tables,
// because each step fills only what the earlier ones left open.
int RunVerify(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << VerifyUsage();
    return 0;
  }
  VerifyArgs a;
  std::string problem = Parse(args, a);
  if (problem.empty() && !a.record.empty()) {
    problem = LoadRecord(a);
    if (!problem.empty()) {
      err << "bingo verify: " << problem << "\n";
      return 1;
    }
  }
  // The pair may be mixed, for example the round number from the command line and the seed from
  // the record.
  if (problem.empty() && (!a.seed || !a.round)) problem = "give --seed and --round, or --record";
  if (!problem.empty()) {
    err << "bingo verify: " << problem << " (bingo verify --help)\n";
    return kBadArgs;
  }
  if (a.tables.empty()) a.tables = Platform::AppInfo::streamingAssetsPath().string();

  std::shared_ptr<BINGO::TableSet> tables;
  try {
    tables = BINGO::TableSet::FromFolder(a.tables);
  } catch (const std::exception& e) {
    err << "bingo verify: the tables cannot be read: " << e.what() << "\n";
    return 1;
  }
  // The seed must have its round number and table digest before dealing, since DealRound, Print
  // and Compare all read this one object.
  RoundSeed seed = *a.seed;
  seed.round = *a.round;
  seed.tables = tables->digest.Hex();
  // The command line comes first, then the record, then the layout, then 40. The layout is read
  // even when its value is not needed, because value_or evaluates its argument first.
  const int drawSize = a.drawSize.value_or(LayoutDrawSize(a.tables).value_or(kDefaultDrawSize));
  const BINGO::DealtRound dealt = BINGO::DealRound(seed, a.tutorial, drawSize, a.cards, a.extraBalls);
  const std::string listing = tables->digest.Listing();
  // The newlines in the listing are counted to give the number of table files that is printed.
  Print(a, seed, dealt, std::count(listing.begin(), listing.end(), '\n'), out);
  if (!a.expected) return 0;
  const auto diffs = Compare(*a.expected, seed, dealt);
  for (const auto& d : diffs) out << "DIFFERS: " << d << "\n";
  if (diffs.empty())
    out << "verified: the fingerprint, the " << a.expected->balls.size() << " balls called and the " << a.cards
        << (a.cards == 1 ? " card" : " cards") << " are what the seed deals\n";
  return diffs.empty() ? 0 : 1;
}

}  // namespace App
