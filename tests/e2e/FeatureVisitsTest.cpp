// The task list and the shop in the running program: they unlock with the second round of the
// day, download on the first press, pay a task box and sell a pack; a later start finds them
// downloaded and opens them at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "support/TempFolder.h"

TEST(FeatureVisits, TheBotDownloadsTheTaskListAndTheShopClaimsABoxAndBuysAPack) {
  TestSupport::TempFolder data("e2e-features");
  TestSupport::TempFolder shots("e2e-features-shots");
  const std::string common = "--headless --autoplay --cards 1 --seed 3 --data-dir " + data.Path().string();
  const ProgramRun first =
      RunBingo(common + " --now 2026-12-22T09:00:00 --games 2 --screenshot-dir " + shots.Path().string());
  ASSERT_TRUE(first.summary.is_object()) << first.output;
  EXPECT_TRUE(first.summary["ok"].get<bool>()) << first.summary.dump();
  for (const char* line : {"clicks TASKS at home (downloads it)", "shows TaskPanel", "opens the box of task 1",
                           "closes the task list", "clicks SHOP at home (downloads it)", "shows ShopPanel",
                           "shows ShopBuyPanel", "confirms the purchase", "closes the shop", "(feature download)"})
    EXPECT_TRUE(first.Has(line)) << line;
  for (const auto& name : first.summary["notBuilt"])
    for (const char* screen : {"TaskPanel", "ShopPanel", "ShopBuyPanel"}) EXPECT_NE(name, screen);
  for (const char* shot : {"tasks.png", "shop.png", "shopbuy.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  const ProgramRun next = RunBingo(common + " --now 2026-12-23T09:00:00 --games 1");
  ASSERT_TRUE(next.summary.is_object()) << next.output;
  EXPECT_TRUE(next.summary["ok"].get<bool>()) << next.summary.dump();
  EXPECT_FALSE(next.Has("(downloads it)")) << "downloaded once for good";
  EXPECT_TRUE(next.Has("clicks TASKS at home"));
  EXPECT_TRUE(next.Has("shows TaskPanel"));
}
