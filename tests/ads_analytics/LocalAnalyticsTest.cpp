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
  // The raw text is compared, not parsed JSON, so that the order of keys and the line ends are
  // checked too. Attribution lines name the event under "token" and analytics lines under "event",
  // and the number 0.5 stays unquoted.
  const std::string text = folder.Read("events.jsonl");
  EXPECT_EQ(text,
            "{\"time\":\"2024-03-07 12:00:00.000\",\"sdk\":\"attribution\",\"token\":\"abc123\","
            "\"params\":{\"zeta\":\"3\",\"alpha\":\"2\"}}\n"
            "{\"time\":\"2024-03-07 12:00:00.000\",\"sdk\":\"analytics\",\"event\":\"revenue\","
            "\"params\":{\"value\":0.5,\"currency\":\"USD\"}}\n");
}

TEST_F(AnalyticsTest, PrintEventsEchoesTheLinesToTheLog) {
  LocalAppAnalytics::LogEvent("quiet");
  // The option is found among unrelated arguments. It comes after "quiet", so that just "loud" is
  // echoed.
  LocalAnalytics::ApplyCommandLine({"bingo", "--seed", "3", "--print-events"});
  EXPECT_TRUE(LocalAnalytics::PrintEvents());
  LocalAppAnalytics::LogEvent("loud");
  int echoed = 0;
  // rfind with position 0 matches at the start of the line alone, so this counts lines that begin
  // with "event: ".
  for (const std::string& line : logLines) echoed += line.rfind("event: ", 0) == 0;
  EXPECT_EQ(echoed, 1);
  EXPECT_NE(logLines.back().find("\"event\":\"loud\""), std::string::npos);
}

TEST_F(AnalyticsTest, AnUnwritableFileLosesTheEventButNotTheGame) {
  // A plain file cannot hold children, so opening a path below it fails whatever the user's
  // permissions are.
  folder.Write("blocked", "a file where a folder should be");
  LocalAnalytics::SetOutputFile(folder / "blocked" / "events.jsonl");
  EXPECT_FALSE(LocalAnalytics::Append("analytics", {{"event", "a"}}));
  EXPECT_FALSE(LocalAnalytics::Append("analytics", {{"event", "b"}}));
  int warnings = 0;
  for (const std::string& line : logLines) warnings += line.find("cannot write") != std::string::npos;
  // Both appends fail, yet the log must hold a single warning, or a broken disk would flood it.
  EXPECT_EQ(warnings, 1) << "reported once";
}

TEST_F(AnalyticsTest, AttributionRefusesEmptyTokensAndASecondStart) {
  LocalAttribution::Start(AttributionConfig("", AttributionEnvironment::Production));
  EXPECT_FALSE(LocalAttribution::IsStarted());
  // Attribution has not started, so a valid event would now be waiting. A count of zero shows that
  // the empty token is refused, not queued.
  LocalAttribution::TrackEvent(AttributionEvent(""));
  EXPECT_EQ(LocalAttribution::PendingCount(), 0u);
  std::vector<std::string> sdkLog;
  AttributionConfig config("secret-app-token", AttributionEnvironment::Production);
  config.logLevel = AttributionLogLevel::Verbose;
  config.logDelegate = [&](const std::string& line) { sdkLog.push_back(line); };
  LocalAttribution::Start(config);
  // The first configuration stays in force, and this second call must not replace it.
  LocalAttribution::Start(AttributionConfig("other", AttributionEnvironment::Sandbox));
  LocalAttribution::TrackEvent(AttributionEvent("tok"));
  EXPECT_EQ(folder.Read("events.jsonl").find("other"), std::string::npos);
  ASSERT_GE(sdkLog.size(), 3u);
  // The full app token must not appear in the log output, even at the verbose level. The line
  // below looks for "oken", its last four characters.
  for (const std::string& line : sdkLog) EXPECT_EQ(line.find("secret-app-token"), std::string::npos) << line;
  EXPECT_NE(sdkLog[0].find("oken"), std::string::npos) << "the token's end identifies it";
}

TEST_F(AnalyticsTest, WaitingEventsAreCapped) {
  // Five events more than the queue can hold: t0 to t4 are pushed out, which leaves t5 at the
  // front.
  for (size_t i = 0; i < LocalAttribution::MaxPendingEvents + 5; ++i)
    LocalAttribution::TrackEvent(AttributionEvent("t" + std::to_string(i)));
  EXPECT_EQ(LocalAttribution::PendingCount(), LocalAttribution::MaxPendingEvents);
  // Starting writes the waiting events to the log in the order they were tracked.
  LocalAttribution::Start(AttributionConfig("app", AttributionEnvironment::Production));
  const auto tokens = Tokens();
  ASSERT_EQ(tokens.size(), LocalAttribution::MaxPendingEvents);
  EXPECT_EQ(tokens.front(), "t5") << "the oldest were dropped";
}

TEST_F(AnalyticsTest, CollectionDisabledDropsAnalyticsEvents) {
  LocalAppAnalytics::SetAnalyticsCollectionEnabled(false);
  LocalAppAnalytics::LogEvent("gone");
  // Turning collection back on does not bring "gone" back, as events are dropped and not held
  // while it is off.
  LocalAppAnalytics::SetAnalyticsCollectionEnabled(true);
  LocalAppAnalytics::LogEvent("kept");
  EXPECT_EQ(Tokens(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace Platform

namespace Platform {
namespace {

// Past its size the log moves aside as the text log does, the oldest copies dropped, and no
// event is lost or split across files.
TEST_F(AnalyticsTest, TheEventLogRotatesAndKeepsThreeOldFiles) {
  // With this padding a line is a little over 1000 bytes, so a full file ends less than one line
  // short of 1 MiB. That is why the old files can be expected to hold more than 1000 * 1000 bytes.
  const std::string padding(1000, 'x');
  const int events = 4500;  // about 4.5 MB: four rotations
  for (int i = 0; i < events; ++i)
    ASSERT_TRUE(LocalAnalytics::Append("analytics", {{"event", "e" + std::to_string(i)}, {"pad", padding}}));
  const std::string current = folder.Read("events.jsonl");
  EXPECT_LT(current.size(), 1024u * 1024u);
  for (const char* old : {"events.1.jsonl", "events.2.jsonl", "events.3.jsonl"}) {
    const std::string text = folder.Read(old);
    EXPECT_GT(text.size(), 1000u * 1000u) << old;
    EXPECT_LE(text.size(), 1024u * 1024u) << old;
    EXPECT_EQ(text.back(), '\n') << old;
  }
  // Four rotations would leave four old files, but the oldest is dropped when the fourth happens.
  EXPECT_FALSE(std::filesystem::exists(folder / "events.4.jsonl"));
  EXPECT_NE(current.find("\"event\":\"e" + std::to_string(events - 1) + "\""), std::string::npos);
  const std::string newestOld = folder.Read("events.1.jsonl");
  const size_t last = newestOld.rfind("\"event\":\"e");
  ASSERT_NE(last, std::string::npos);
  // The searched text is 10 characters long, so the number starts right after it, and stoi stops
  // at the closing quote: "event":"e41" gives 41. Event 42 must then be in the current file.
  const int lastInOld = std::stoi(newestOld.substr(last + 10));
  EXPECT_NE(current.find("\"event\":\"e" + std::to_string(lastInOld + 1) + "\""), std::string::npos)
      << "the next event opens the new file";
}

}  // namespace
}  // namespace Platform
