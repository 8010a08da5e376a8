// The cash-out flow in the running program, on one data folder over the days its tasks wait
// for: the first level is submitted, its slot tasks and its sped-up wait pass, and it reaches
// its last stage, each stage reported once and in order.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/TempFolder.h"

TEST(CashOutStages, TheBotWalksTheFirstLevelToItsLastStageOverTheDays) {
  TestSupport::TempFolder data("e2e-cash-out");
  const std::string common = "--headless --autoplay --cards 4 --seed 3 --games 3 --data-dir " + data.Path().string();
  std::vector<std::string> stages;
  for (const char* day : {"2027-01-01T09:00:00", "2027-01-05T09:00:00", "2027-01-08T09:00:00", "2027-01-09T10:00:00",
                          "2027-01-10T10:00:00"}) {
    const ProgramRun run = RunBingo(common + " --now " + day);
    ASSERT_TRUE(run.summary.is_object()) << day << "\n" << run.output;
    ASSERT_TRUE(run.summary["ok"].get<bool>()) << day << " " << run.summary.dump();
    static const std::regex stage("cash-out stage event (task100_[0-9])");
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), stage), end; it != end; ++it)
      stages.push_back((*it)[1]);
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"task100_1", "task100_2", "task100_3", "task100_4"}));
}
