#include "platform/analytics/LocalAnalytics.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"

namespace Platform {
namespace {

TEST_F(AnalyticsTest, EachEventIsOneLineWithLocalTimeTokenAndParametersInOrder) {
  LocalAttribution::Start(AttributionConfig("apptoken", AttributionEnvironment::Production));
  AttributionEvent event("abc123");
  event.AddCallbackParameter("zeta", "1");
  event.AddCallbackParameter("alpha", "2");
  event.AddCallbackParameter("zeta", "3");  // replaces, keeps its place
  LocalAttribution::TrackEvent(event);
  LocalAppAnalytics::LogEvent("revenue", {{"value", 0.5}, {"currency", "USD"}});
  const std::string text = folder.Read("events.jsonl");
  EXPECT_EQ(text,
            "{\"time\":\"2024-03-07 12:00:00.000\",\"sdk\":\"attribution\",\"token\":\"abc123\","
            "\"params\":{\"zeta\":\"3\",\"alpha\":\"2\"}}\n"
            "{\"time\":\"2024-03-07 12:00:00.000\",\"sdk\":\"analytics\",\"event\":\"revenue\","
            "\"params\":{\"value\":0.5,\"currency\":\"USD\"}}\n");
}

TEST_F(AnalyticsTest, PrintEventsEchoesTheLinesToTheLog) {
  LocalAppAnalytics::LogEvent("quiet");
  LocalAnalytics::ApplyCommandLine({"bingo", "--seed", "3", "--print-events"});
  EXPECT_TRUE(LocalAnalytics::PrintEvents());
  LocalAppAnalytics::LogEvent("loud");
  int echoed = 0;
  for (const std::string& line : logLines) echoed += line.rfind("event: ", 0) == 0;
  EXPECT_EQ(echoed, 1);
  EXPECT_NE(logLines.back().find("\"event\":\"loud\""), std::string::npos);
}

TEST_F(AnalyticsTest, AnUnwritableFileLosesTheEventButNotTheGame) {
  folder.Write("blocked", "a file where a folder should be");
  LocalAnalytics::SetOutputFile(folder / "blocked" / "events.jsonl");
  EXPECT_FALSE(LocalAnalytics::Append("analytics", {{"event", "a"}}));
  EXPECT_FALSE(LocalAnalytics::Append("analytics", {{"event", "b"}}));
  int warnings = 0;
  for (const std::string& line : logLines) warnings += line.find("cannot write") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "reported once";
}

TEST_F(AnalyticsTest, AttributionRefusesEmptyTokensAndASecondStart) {
  LocalAttribution::Start(AttributionConfig("", AttributionEnvironment::Production));
  EXPECT_FALSE(LocalAttribution::IsStarted());
  LocalAttribution::TrackEvent(AttributionEvent(""));
  EXPECT_EQ(LocalAttribution::PendingCount(), 0u);
  std::vector<std::string> sdkLog;
  AttributionConfig config("secret-app-token", AttributionEnvironment::Production);
  config.logLevel = AttributionLogLevel::Verbose;
  config.logDelegate = [&](const std::string& line) { sdkLog.push_back(line); };
  LocalAttribution::Start(config);
  LocalAttribution::Start(AttributionConfig("other", AttributionEnvironment::Sandbox));
  LocalAttribution::TrackEvent(AttributionEvent("tok"));
  EXPECT_EQ(folder.Read("events.jsonl").find("other"), std::string::npos);
  ASSERT_GE(sdkLog.size(), 3u);
  for (const std::string& line : sdkLog) EXPECT_EQ(line.find("secret-app-token"), std::string::npos) << line;
  EXPECT_NE(sdkLog[0].find("oken"), std::string::npos) << "the token's end identifies it";
}

TEST_F(AnalyticsTest, WaitingEventsAreCapped) {
  for (size_t i = 0; i < LocalAttribution::MaxPendingEvents + 5; ++i)
    LocalAttribution::TrackEvent(AttributionEvent("t" + std::to_string(i)));
  EXPECT_EQ(LocalAttribution::PendingCount(), LocalAttribution::MaxPendingEvents);
  LocalAttribution::Start(AttributionConfig("app", AttributionEnvironment::Production));
  const auto tokens = Tokens();
  ASSERT_EQ(tokens.size(), LocalAttribution::MaxPendingEvents);
  EXPECT_EQ(tokens.front(), "t5") << "the oldest were dropped";
}

TEST_F(AnalyticsTest, CollectionDisabledDropsAnalyticsEvents) {
  LocalAppAnalytics::SetAnalyticsCollectionEnabled(false);
  LocalAppAnalytics::LogEvent("gone");
  LocalAppAnalytics::SetAnalyticsCollectionEnabled(true);
  LocalAppAnalytics::LogEvent("kept");
  EXPECT_EQ(Tokens(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace Platform
