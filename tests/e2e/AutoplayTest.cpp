// The whole program, as a player starts it: launch, loading, disclaimer, tutorial, a round,
// home; then a second start on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using RunResult = ProgramRun;

bool Has(const RunResult& r, const std::string& part) { return r.Has(part); }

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
