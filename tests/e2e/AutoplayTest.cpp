// The whole program, as a player starts it: launch, loading, disclaimer, tutorial, a round,
// home; then a second start on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using RunResult = ProgramRun;

bool Has(const RunResult& r, const std::string& part) { return r.Has(part); }

}  // namespace

TEST(Autoplay, AFreshStartPlaysTheTutorialAndARoundThenASecondStartGoesStraightHome) {
  TestSupport::TempFolder data("e2e-autoplay");
  TestSupport::TempFolder shots("e2e-shots");
  // Both starts share the data folder and the seed, so the second finds what the first one saved.
  const std::string common = "--headless --autoplay --seed 5 --data-dir " + data.Path().string();
  // Inside the disclaimer window of the built-in table, whatever day the test runs.
  const RunResult first =
      RunBingo(common + " --now 2026-12-22T09:00:00 --games 1 --screenshot-dir " + shots.Path().string());
  // Stops here when the program printed no summary, since the checks below index into it; the
  // output then shows how far it came.
  ASSERT_TRUE(first.summary.is_object()) << first.output;
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(first.summary["ok"].get<bool>()) << first.summary.dump();
  EXPECT_TRUE(first.summary["disclaimerShown"].get<bool>());
  EXPECT_TRUE(first.summary["tutorialPlayed"].get<bool>());
  EXPECT_EQ(first.summary["gamesPlayed"], 1);
  EXPECT_GT(first.summary["daubs"].get<int>(), 0);
  // These keys need only be present; their amounts are left open here.
  for (const char* key : {"lines", "tickets", "gold", "cash", "scratchCards", "prizePieces", "adsWatched"})
    EXPECT_TRUE(first.summary.contains(key)) << key;
  EXPECT_TRUE(Has(first, "round starts: the tutorial on 1 card(s)"));
  EXPECT_TRUE(Has(first, "taps the guide's pointer (step 1)")) << "the first tile is daubed through the guide";
  EXPECT_TRUE(std::filesystem::exists(shots / "home.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "round.png"));

  // Two hours later on the same day and with no games, so no round can move the balances compared
  // below.
  const RunResult second = RunBingo(common + " --now 2026-12-22T11:00:00 --games 0");
  ASSERT_TRUE(second.summary.is_object()) << second.output;
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(second.summary["ok"].get<bool>());
  EXPECT_FALSE(second.summary["disclaimerShown"].get<bool>()) << "accepted once";
  EXPECT_FALSE(second.summary["tutorialPlayed"].get<bool>()) << "the tutorial is over";
  // Neither the tutorial nor a round may bring up the game screen in this start.
  EXPECT_FALSE(Has(second, "shows GamePanel"));
  EXPECT_TRUE(Has(second, "shows HomePanel"));
  EXPECT_EQ(second.summary["gold"], first.summary["gold"]) << "the balances are kept";
  EXPECT_EQ(second.summary["cash"], first.summary["cash"]);
}

// Every flow finishes on each card count, for a new player and for one who comes back.
class AutoplayFlows : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Plays two runs on one data folder: "fresh" creates it and goes through the tutorial, "kept"
// comes back a day later to what was saved. The order of the two names in the loop matters, as the
// second run depends on the first.
TEST_P(AutoplayFlows, EveryRoundEndsWithItsSettlementAndEveryQueuedPopUpShows) {
  const auto [cards, seed] = GetParam();
  TestSupport::TempFolder data("e2e-flows");
  const std::string common = "--headless --autoplay --cards " + std::to_string(cards) + " --seed " + std::to_string(seed) +
                             " --data-dir " + data.Path().string();
  for (const char* run : {"fresh", "kept"}) {
    SCOPED_TRACE(run);
    const bool fresh = std::string(run) == "fresh";
    const RunResult r = RunBingo(common + (fresh ? " --now 2026-12-22T09:00:00 --games 2" : " --now 2026-12-23T09:00:00 --games 2"));
    ASSERT_TRUE(r.summary.is_object()) << r.output;
    EXPECT_EQ(r.status, 0) << r.summary.dump();
    EXPECT_TRUE(r.summary["ok"].get<bool>()) << r.summary.dump();
    // The tutorial belongs to the fresh run alone; the kept one must skip it.
    EXPECT_EQ(r.summary["tutorialPlayed"].get<bool>(), fresh);
    EXPECT_EQ(r.summary["gamesPlayed"], 2);
    int normal = 0;
    for (const auto& round : r.summary["rounds"]) {
      // Entries numbered 0 are left out, so that `normal` counts the rounds asked for with --games
      // and can be compared with 2 below.
      if (round["round"] == 0) continue;
      ++normal;
      EXPECT_TRUE(round["settlement"].get<bool>()) << round.dump();
      // The draw runs out, unless every card finished (4 lines) before it did.
      if (round["lines"].get<int>() < 4 * round["cards"].get<int>()) {
        // On 2 cards the limit is 4 * 2 = 8 lines: a round that ended with 5 must have drawn at
        // least 40 balls, while one with 8 may have stopped earlier.
        EXPECT_GE(round["balls"].get<int>(), 40) << round.dump();
      }
      // The tutorial's pointer plays the first round on 2 cards; after that the bot chooses.
      if (!fresh || normal > 1) {
        // Exempt is just the first counted round of the fresh run; the second one, and both of the
        // kept run, must use the card count of the parameter.
        EXPECT_EQ(round["cards"], cards) << round.dump();
      }
    }
    // Without this count, an empty list of rounds would pass the loop above unchecked.
    EXPECT_EQ(normal, 2);
    if (cards == 4) {
      // Checked with four cards alone, where cards 3 and 4 have to be turned to before they can be
      // daubed.
      EXPECT_TRUE(Has(r, "turns to cards 3 and 4")) << "the hidden pair is daubed too";
    }
  }
}

// Three card counts times two seeds make six cases.
INSTANTIATE_TEST_SUITE_P(CardsAndSeeds, AutoplayFlows,
                         ::testing::Combine(::testing::Values(1, 2, 4), ::testing::Values(3, 11)),
                         [](const auto& info) {
                           // Gives each case a readable name, such as 2Cards_Seed11 for the pair
                           // (2, 11), in place of a bare index.
                           return std::to_string(std::get<0>(info.param)) + "Cards_Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Plays no rounds: the launch and the tutorial last long enough for more than one timed picture.
TEST(Autoplay, ScreenshotsEveryFewSecondsAreNamedByTimeAndScreen) {
  TestSupport::TempFolder data("e2e-every");
  TestSupport::TempFolder shots("e2e-every-shots");
  const RunResult r = RunBingo("--headless --autoplay --seed 5 --games 0 --now 2026-12-22T09:00:00 --data-dir " +
                               data.Path().string() + " --screenshot-dir " + shots.Path().string() +
                               " --screenshot-every 20");
  ASSERT_TRUE(r.summary.is_object()) << r.output;
  EXPECT_TRUE(r.summary["ok"].get<bool>()) << r.summary.dump();
  int periodic = 0;
  bool loading = false;
  for (const auto& entry : std::filesystem::directory_iterator(shots.Path())) {
    const std::string name = entry.path().filename().string();
    // Timed pictures start with "t"; others, such as home.png, are passed over.
    if (name.rfind('t', 0) != 0) continue;
    ++periodic;
    // A directory is listed in no fixed order, so the loading picture may turn up anywhere and the
    // result is carried through the loop.
    loading = loading || name == "t00000.0-LoadingPanel.png";
  }
  // A lower bound, because the number of pictures depends on how long the run lasts.
  EXPECT_GE(periodic, 2);
  EXPECT_TRUE(loading) << "the first is the loading screen at 0 s";
}

// Three games are asked for because the wheel comes after the third; the log must show it opened,
// spun and closed again.
TEST(Autoplay, TheThirdRoundEndsWithTheCashWheelWhichTheBotSpins) {
  TestSupport::TempFolder data("e2e-wheel");
  const RunResult r = RunBingo("--headless --autoplay --cards 1 --seed 7 --games 3 --now 2026-12-22T09:00:00 --data-dir " +
                               data.Path().string());
  ASSERT_TRUE(r.summary.is_object()) << r.output;
  EXPECT_TRUE(r.summary["ok"].get<bool>()) << r.summary.dump();
  EXPECT_TRUE(Has(r, "shows CashWheelPanel"));
  EXPECT_TRUE(Has(r, "clicks Spin on CashWheelPanel"));
  EXPECT_TRUE(Has(r, "hides CashWheelPanel"));
  // The wheel must be a real screen and not one the program lists as not built.
  for (const auto& name : r.summary["notBuilt"]) EXPECT_NE(name, "CashWheelPanel");
}

TEST(Autoplay, WithTheAccessibilityOptionsTheBotSetsThemInTheSettingsAndPlaysFourCards) {
  TestSupport::TempFolder data("e2e-access");
  const RunResult r = RunBingo("--headless --autoplay --accessibility --cards 4 --seed 3 --games 2 "
                               "--now 2026-12-22T09:00:00 --data-dir " + data.Path().string());
  ASSERT_TRUE(r.summary.is_object()) << r.output;
  EXPECT_TRUE(r.summary["ok"].get<bool>()) << r.summary.dump();
  // Each option must be switched by a click on its own row, as a player would do it.
  for (const char* row : {"ColourCuesRow", "LargeNumbersRow", "ReducedMotionRow", "CallOutsRow"})
    EXPECT_TRUE(Has(r, std::string("clicks ") + row + " on SettingPanel")) << row;
  // Looks at the last round, because the first one after the tutorial may be on 2 cards whatever
  // --cards says.
  EXPECT_EQ(r.summary["rounds"].back()["cards"], 4);
  EXPECT_TRUE(Has(r, "turns to cards 3 and 4"));
}
