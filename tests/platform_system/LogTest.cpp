/*
 * Checks how log messages are formatted, filtered by level and delivered to sinks, the log file
 * and stderr. The logger is process-wide state, so the fixture silences the console and adds a
 * sink that records into seen, then puts level and console back after each test. Tests that need
 * the file call Init on a temporary folder and read the file back.
 */
#include "platform/system/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

namespace Platform {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsoleEnabled(false);
    Log::AddSink([this](Log::Level level, const std::string& text) {
      seen.emplace_back(level, text);
    });
  }
  // The sink captures this, so it has to go before the fixture is destroyed; a sink left behind
  // would write into a dead vector during the next test.
  void TearDown() override {
    Log::ClearSinks();
    Log::Shutdown();
    Log::SetLevel(Log::Level::Info);
    Log::SetConsoleEnabled(true);
  }

  std::vector<std::pair<Log::Level, std::string>> seen;
};

TEST_F(LogTest, SinksReceiveLevelAndText) {
  Log::Info("plain");
  Log::Warn("ball {} of {}", 7, 75);
  Log::Error("{:.2f}", 1.5);
  // Without arguments the text is not a format string, so braces pass through instead of failing
  // as a bad placeholder.
  Log::Info("braces {stay} as written");
  const std::string text = "from a string";
  Log::Warn(text);
  const std::vector<std::pair<Log::Level, std::string>> expected = {
      {Log::Level::Info, "plain"},
      {Log::Level::Warn, "ball 7 of 75"},
      {Log::Level::Error, "1.50"},
      {Log::Level::Info, "braces {stay} as written"},
      {Log::Level::Warn, "from a string"},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(LogTest, LevelFiltersEveryOutput) {
  TestSupport::TempFolder folder;
  ASSERT_TRUE(Log::Init(folder.Path()));
  Log::SetLevel(Log::Level::Warn);
  EXPECT_FALSE(Log::Enabled(Log::Level::Info));
  Log::Info("hidden info {}", 1);
  Log::Warn("shown warning");
  Log::SetLevel(Log::Level::Error);
  Log::Warn("hidden warning");
  Log::Error("shown error");
  Log::Shutdown();

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].second, "shown warning");
  EXPECT_EQ(seen[1].second, "shown error");
  const std::string file = folder.Read("logs/bingo.log");
  EXPECT_EQ(file.find("hidden"), std::string::npos);
  EXPECT_NE(file.find("[warning] shown warning"), std::string::npos);
  EXPECT_NE(file.find("[error] shown error"), std::string::npos);
}

TEST_F(LogTest, ClearSinksStopsDelivery) {
  Log::ClearSinks();
  Log::Info("nobody listens");
  EXPECT_TRUE(seen.empty());
}

TEST_F(LogTest, FileHoldsEveryLineAsWritten) {
  TestSupport::TempFolder folder;
  ASSERT_TRUE(Log::Init(folder.Path()));
  Log::Info("first {}", 1);
  // Written at once, so a killed process leaves the line behind.
  EXPECT_NE(folder.Read("logs/bingo.log").find("[info] first 1"), std::string::npos);
  Log::Shutdown();
  Log::Info("after shutdown");
  EXPECT_EQ(folder.Read("logs/bingo.log").find("after shutdown"), std::string::npos);
}

TEST_F(LogTest, InitFailureKeepsLoggingElsewhere) {
  TestSupport::TempFolder folder;
  // A plain file stands where the data folder should be, so the logs folder cannot be made inside
  // it; Init returns false and the sinks keep working.
  const auto blocker = folder.Write("not-a-folder", "x");
  EXPECT_FALSE(Log::Init(blocker));
  Log::Error("still delivered");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].second, "still delivered");
}

TEST_F(LogTest, ConsoleGetsTheLevelAndText) {
  // SetUp turned the console off, so it has to be turned on again before stderr is captured.
  Log::SetConsoleEnabled(true);
  testing::internal::CaptureStderr();
  Log::Warn("to the console {}", 42);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[warning] to the console 42"), std::string::npos);
}

}  // namespace
}  // namespace Platform
