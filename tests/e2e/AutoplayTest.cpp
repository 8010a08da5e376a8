// The whole program, as a player starts it: launch, loading, disclaimer, tutorial, a round,
// home; then a second start on the same data folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempFolder.h"

namespace {

struct RunResult {
  int status = -1;
  std::string output;
  nlohmann::json summary;  // the last line
};

RunResult RunBingo(const std::string& args) {
  RunResult r;
  const std::string command = std::string(BINGO_PROGRAM) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
  r.status = pclose(pipe);
  const size_t end = r.output.find_last_not_of('\n');
  const size_t start = end == std::string::npos ? 0 : r.output.rfind('\n', end);
  const std::string last = r.output.substr(start == std::string::npos ? 0 : start + 1);
  r.summary = nlohmann::json::parse(last, nullptr, false);
  return r;
}

bool Has(const RunResult& r, const std::string& part) { return r.output.find(part) != std::string::npos; }

}  // namespace

TEST(Autoplay, AFreshStartPlaysTheTutorialAndARoundThenASecondStartGoesStraightHome) {
  TestSupport::TempFolder data("e2e-autoplay");
  TestSupport::TempFolder shots("e2e-shots");
  const std::string common = "--headless --autoplay --seed 5 --data-dir " + data.Path().string();
  // Inside the disclaimer window of the built-in table, whatever day the test runs.
  const RunResult first =
      RunBingo(common + " --now 2026-12-22T09:00:00 --games 1 --screenshot-dir " + shots.Path().string());
  ASSERT_TRUE(first.summary.is_object()) << first.output;
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(first.summary["ok"].get<bool>()) << first.summary.dump();
  EXPECT_TRUE(first.summary["disclaimerShown"].get<bool>());
  EXPECT_TRUE(first.summary["tutorialPlayed"].get<bool>());
  EXPECT_EQ(first.summary["gamesPlayed"], 1);
  EXPECT_GT(first.summary["daubs"].get<int>(), 0);
  for (const char* key : {"lines", "tickets", "gold", "cash", "scratchCards", "prizePieces", "adsWatched"})
    EXPECT_TRUE(first.summary.contains(key)) << key;
  EXPECT_TRUE(Has(first, "round starts: the tutorial on 1 card(s)"));
  EXPECT_TRUE(Has(first, "taps the guide's pointer (step 1)")) << "the first tile is daubed through the guide";
  EXPECT_TRUE(std::filesystem::exists(shots / "home.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "round.png"));

  const RunResult second = RunBingo(common + " --now 2026-12-22T11:00:00 --games 0");
  ASSERT_TRUE(second.summary.is_object()) << second.output;
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(second.summary["ok"].get<bool>());
  EXPECT_FALSE(second.summary["disclaimerShown"].get<bool>()) << "accepted once";
  EXPECT_FALSE(second.summary["tutorialPlayed"].get<bool>()) << "the tutorial is over";
  EXPECT_FALSE(Has(second, "shows GamePanel"));
  EXPECT_TRUE(Has(second, "shows HomePanel"));
  EXPECT_EQ(second.summary["gold"], first.summary["gold"]) << "the balances are kept";
  EXPECT_EQ(second.summary["cash"], first.summary["cash"]);
}
