/*
 * Checks how ad revenue is summed in the preferences and sent as one analytics event, and how the
 * manager behaves before and without a ready SDK. The tests put the manager on a game object, step
 * the engine until it is initialised, call its tracking methods and then read the event log back
 * through the fixture. The preferences are the state shared between calls, and one test fills them
 * beforehand to stand for an earlier run.
 */
#include "ads_analytics/FirebaseTackingManager.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "platform/engine/GameObject.h"

namespace BINGO {
namespace {

using Platform::PlayerPrefs;

class RevenueTest : public AnalyticsTest {
 protected:
  // The engine has to be stepped before the manager accepts events. The returned pointer is not
  // owned by the caller.
  FirebaseTackingManager* StartManager() {
    auto* manager = Platform::GameObject::Create("Firebase")->AddComponent<FirebaseTackingManager>();
    Platform::Application::Step(2);  // Start, then the dependency answer
    return manager;
  }
  // The same string is both the preference key of the running sum and the name of the event that
  // reports it.
  static constexpr const char* Key = "QX517_Ad_Impression_Revenue";
};

TEST_F(RevenueTest, RevenueBelowOneCentWaitsInThePreferencesUntilTheSumReachesIt) {
  FirebaseTackingManager* manager = StartManager();
  ASSERT_TRUE(manager->isInitialized);
  manager->TrackAdRevenue(0.004, "USD", "TestNet", "REWARDED");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Key), 0.004f);
  manager->TrackAdRevenue(0.004, "USD", "TestNet", "REWARDED");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Key), 0.008f);
  EXPECT_TRUE(Tracked().empty());
  // The sums are 0.004, 0.008 and 0.012, so the third call is the first to reach 0.01. The event
  // carries the whole 0.012 but the format of this last call, INTER, although the two earlier
  // amounts came from REWARDED.
  manager->TrackAdRevenue(0.004, "USD", "TestNet", "INTER");
  const auto events = Tracked();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].sdk, "analytics");
  EXPECT_EQ(events[0].name, Key);
  // The preference holds a float, so the sum is compared with a tolerance far wider than float
  // rounding at this size.
  EXPECT_NEAR(events[0].params.at("value").get<double>(), 0.012, 1e-7);
  EXPECT_EQ(events[0].params.at("currency"), "USD");
  EXPECT_EQ(events[0].params.at("adNetwork"), "TestNet");
  EXPECT_EQ(events[0].params.at("adFormat"), "INTER");
  // Sending removes the key as well as zeroing the sum in memory; a key left behind would count
  // the same revenue again in the next run.
  EXPECT_FALSE(PlayerPrefs::HasKey(Key));
  EXPECT_EQ(manager->_AdRevenueSum, 0);
}

TEST_F(RevenueTest, TheStoredSumIsCarriedIntoTheNextRun) {
  // The sum is stored before the manager exists. 0.004 alone would stay below the limit, so an
  // event proves that the stored 0.008 was added.
  PlayerPrefs::SetFloat(Key, 0.008f);
  FirebaseTackingManager* manager = StartManager();
  manager->TrackAdRevenue(0.004, "USD", "Net", "REWARDED");
  ASSERT_EQ(Tracked().size(), 1u);
  EXPECT_NEAR(Tracked()[0].params.at("value").get<double>(), 0.012, 1e-7);
  EXPECT_TRUE(manager->_AdRevenueLoad);
}

TEST_F(RevenueTest, RevenueBeforeTheSdkIsReadyIsDropped) {
  // Without an engine step the manager is not initialised yet. The 0.05 is well above one cent, so
  // the missing event is not due to the limit, and the missing key shows that the amount is not
  // kept for later either.
  auto* manager = Platform::GameObject::Create("Firebase")->AddComponent<FirebaseTackingManager>();
  manager->TrackAdRevenue(0.05, "USD", "Net", "REWARDED");
  manager->TrackEvent("early");
  EXPECT_TRUE(Tracked().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(Key));
}

TEST_F(RevenueTest, UnresolvedDependenciesLeaveTheSdkUninitialised) {
  // The status is set before the manager starts, because it asks for its dependencies during the
  // two steps in StartManager.
  Platform::LocalAppAnalytics::SetSimulatedDependencyStatus(Platform::DependencyStatus::UnavailableMissing);
  FirebaseTackingManager* manager = StartManager();
  EXPECT_FALSE(manager->isInitialized);
  EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                         [](const std::string& l) { return l.find("UnavailableMissing") != std::string::npos; }),
            logLines.end());
}

TEST_F(RevenueTest, NamedEvents) {
  FirebaseTackingManager* manager = StartManager();
  EXPECT_EQ(FirebaseTackingManager::Instance(), manager);
  manager->TrackEvent("plain");
  manager->TrackEvent("with", {{"a", "1"}, {"b", "two"}});
  const auto events = Tracked();
  ASSERT_EQ(events.size(), 2u);
  // An event without parameters still writes an empty object, which readers of the log can rely on
  // when they ask for "params".
  EXPECT_EQ(events[0].params.dump(), "{}");
  EXPECT_EQ(events[1].params.dump(), R"({"a":"1","b":"two"})");
}

}  // namespace
}  // namespace BINGO
