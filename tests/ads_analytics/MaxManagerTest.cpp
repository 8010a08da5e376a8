/*
 * Drives the game's and the launcher's ad managers against a simulated ad network whose timing and
 * fill rate each test sets. A test configures the network, starts a manager, asks for an ad with a
 * request whose callbacks record their outcome, and runs engine time until the ad closes or fails.
 * It then checks the recorded outcomes, the times of the load requests and the events that reached
 * the log. The network has to be configured before the step it should affect, since loads and
 * displays follow the settings in force at that moment.
 */
#include "ads_analytics/MaxManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AnalyticsFixture.h"
#include "ads_analytics/AdjustEventManager.h"
#include "core/EventManager.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace BINGO {
namespace {

using Platform::Application;
using Platform::SimulatedAdNetwork;
using Strings = std::vector<std::string>;

class AdsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because it starts the engine and loads the token table that the
    // managers' configuration is read from.
    AnalyticsTest::SetUp();
    Rez2::Rez2AdjustManager::Instance().InitConfig();
    Platform::GameObject::Create("Analytics")->AddComponent<AdjustEventManager>();
    // The action is kept in a member so that TearDown can pass the same one to
    // RemoveEventListener.
    tip = EventManager::Action0([this] { ++tips; });
    EventManager::AddEventListener("ShowGameTip", tip);
    // Notes the time of each load request by ad kind. The gaps between these times are what the
    // retry tests check.
    SimulatedAdNetwork::OnLoadRequested().Add([this](Platform::AdFormatKind kind, const std::string& unit) {
      (kind == Platform::AdFormatKind::Rewarded ? rvLoads : ivLoads).push_back(Platform::Time::unscaledTime);
      lastUnit = unit;
    });
  }
  void TearDown() override {
    EventManager::RemoveEventListener("ShowGameTip", tip);
    AnalyticsTest::TearDown();
  }

  // Fixed durations make the tests exact: a rewarded video ends after 10 s and an interstitial
  // after 5 s, and an early close is possible after 3 s. Tests run 0.1 s longer than the duration
  // they wait for. A fill rate of 1 loads each ad asked for, and 0 loads none.
  static Platform::AdNetworkSettings Network(double fillRate) {
    Platform::AdNetworkSettings s;
    s.initLatencySeconds = 0.1;
    s.loadLatencySeconds = 0;
    s.fillRate = fillRate;
    s.displayFailureRate = 0;
    s.rewardedVideoSeconds = 10;
    s.interstitialVideoSeconds = 5;
    s.closeEarlyAfterSeconds = 3;
    return s;
  }

  // The game's manager, started, with its first ads asked for.
  MaxManager* StartGameManager(double fillRate = 1) {
    SimulatedAdNetwork::Configure(Network(fillRate));
    auto* manager = Platform::GameObject::Create("Ads")->AddComponent<MaxManager>();
    // Long enough for the 0.1 s of network start-up, so the first load requests have been made on
    // return.
    Application::RunFor(0.2);
    return manager;
  }

  // Gaps between neighbouring times, rounded to a tenth of a second because retries fall on engine
  // frames. Times 0.1, 2.12 and 6.13 give 2 and 4. Fewer than two times give an empty result.
  static std::vector<double> Intervals(const std::vector<double>& times) {
    std::vector<double> out;
    for (size_t i = 1; i < times.size(); ++i) out.push_back(std::round((times[i] - times[i - 1]) * 10) / 10);
    return out;
  }

  // Both callbacks write to `outcomes`, so a test can see which one ran, for which placement and
  // how often.
  AdsData Request(const std::string& placement) {
    AdsData data;
    data.Detail = placement;
    data.OnVideo_Completed = [this, placement] { outcomes.push_back("completed " + placement); };
    data.OnVideo_OverTime = [this, placement] { outcomes.push_back("overtime " + placement); };
    return data;
  }

  EventManager::Action0 tip;
  int tips = 0;
  std::vector<double> rvLoads, ivLoads;
  std::string lastUnit;
  Strings outcomes;
};

TEST_F(AdsTest, StartingAsksForOneAdOfEachKindWithTheTableIds) {
  MaxManager* manager = StartGameManager();
  ASSERT_NE(MaxManager::maxTokenConfig, nullptr);
  EXPECT_EQ(MaxManager::maxTokenConfig, Rez2::Rez2MaxManager::Instance().maxTokenConfig) << "the same object";
  EXPECT_EQ(MaxManager::maxTokenConfig->RVKey, "tok_maxRV");
  EXPECT_EQ(MaxManager::maxTokenConfig->IVKey, "tok_maxINT");
  EXPECT_EQ(rvLoads.size(), 1u);
  EXPECT_EQ(ivLoads.size(), 1u);
  EXPECT_TRUE(SimulatedAdNetwork::IsRewardedAdReady("tok_maxRV"));
  EXPECT_EQ(manager->retryAttempt, 0);
}

TEST_F(AdsTest, FailedLoadsWaitTwoToSixtyFourSecondsAndASuccessStartsOver) {
  MaxManager* manager = StartGameManager(0);
  // The delay doubles from 2 s and stops at 64 s. The waits add up to 190 s, and the extra second
  // lets the last retry happen without reaching the next one.
  Application::RunFor(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  EXPECT_EQ(Intervals(rvLoads), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(Intervals(ivLoads), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(manager->retryAttempt, 8) << "the first load and seven retries";

  SimulatedAdNetwork::Configure(Network(1));
  // The pending retry is at most 64 s away, so it happens in this span and now succeeds, which
  // sets the count back to zero.
  Application::RunFor(64);
  EXPECT_EQ(manager->retryAttempt, 0);
  ASSERT_TRUE(SimulatedAdNetwork::IsRewardedAdReady("tok_maxRV"));
  // The ad to be shown is already loaded, so refusing fills from here on affects just the load
  // that follows its close.
  SimulatedAdNetwork::Configure(Network(0));
  MaxManager::ShowRV(Request("加球"));
  rvLoads.clear();
  Application::RunFor(10.1);  // closed: the next ad is asked for, and fails
  Application::RunFor(2.1);
  // A gap of 2 s, not 64 s, shows that the earlier success restarted the delays.
  EXPECT_EQ(Intervals(rvLoads), std::vector<double>{2});
  EXPECT_EQ(outcomes, Strings{"completed 加球"});
}

TEST_F(AdsTest, LauncherManagerBacksOffTheSameWay) {
  SimulatedAdNetwork::Configure(Network(0));
  auto& launcher = Rez2::Rez2MaxManager::Instance();
  launcher.InitConfig([&launcher] { launcher.InitAdEvent(); });
  // The 0.2 s covers start-up and the waits add up to 62 s. The first load and five retries all
  // fail, which gives six attempts for each kind.
  Application::RunFor(0.2 + 2 + 4 + 8 + 16 + 32 + 1);
  EXPECT_EQ(Intervals(rvLoads), (std::vector<double>{2, 4, 8, 16, 32}));
  EXPECT_EQ(launcher.retryAttempt, 6);
  EXPECT_EQ(launcher.retryInterstitialAttempt, 6);
  // Doubling would give 128 for a seventh attempt, so the cap applies here, and it still holds for
  // a very large count.
  EXPECT_DOUBLE_EQ(Rez2::Rez2MaxManager::RetryDelaySeconds(7), 64);
  EXPECT_DOUBLE_EQ(Rez2::Rez2MaxManager::RetryDelaySeconds(100), 64);
}

TEST_F(AdsTest, RewardedVideoClosedEarlyStillCompletesAndIsReported) {
  StartGameManager();
  MaxManager::ShowRV(Request("现金轮盘奖励领取"));
  EXPECT_TRUE(MaxManager::RV_Data.IsShowing);
  EXPECT_EQ(MaxManager::RV_Data.ADS_Type, AdsType::RV);
  // Past the 3 s after which closing is possible, but far from the full 10 s.
  Application::RunFor(3.1);
  ASSERT_TRUE(SimulatedAdNetwork::CloseShowingAd());
  EXPECT_EQ(outcomes, Strings{"completed 现金轮盘奖励领取"});
  EXPECT_FALSE(MaxManager::RV_Data.IsShowing);
  // Closing also clears the request, so its placement cannot be reported again with a later ad.
  EXPECT_TRUE(MaxManager::RV_Data.Detail.empty());
  const auto events = Tracked();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "tok_ad");
  // Type "1" marks a rewarded ad and "0" an interstitial, as the interstitial test below shows.
  EXPECT_EQ(events[0].params.dump(), R"({"id":"现金轮盘奖励领取","type":"1"})");
  EXPECT_EQ(rvLoads.size(), 2u) << "the next ad is asked for at once";
}

TEST_F(AdsTest, ASecondRewardedRequestWhileOneShowsIsIgnored) {
  StartGameManager();
  MaxManager::ShowRV(Request("first"));
  Application::Step(2);
  MaxManager::ShowRV(Request("second"));
  Application::RunFor(10.1);
  // The second request gets neither of its callbacks, and no tip is raised for it, so a caller
  // cannot count on an answer while a video is showing.
  EXPECT_EQ(outcomes, Strings{"completed first"});
  EXPECT_EQ(tips, 0);
}

TEST_F(AdsTest, NothingLoaded) {
  StartGameManager(0);
  // With no rewarded ad loaded the player gets a tip and neither callback runs. A missing
  // interstitial completes instead, because the game flow behind it has to continue.
  MaxManager::ShowRV(Request("加球"));
  EXPECT_EQ(tips, 1) << "the tip event is raised";
  MaxManager::ShowIV(Request("普通轮盘Next播插屏"));
  EXPECT_EQ(outcomes, Strings{"completed 普通轮盘Next播插屏"}) << "the interstitial's flow goes on at once";
  Application::Step(2);
  EXPECT_TRUE(Tracked().empty()) << "no analytics event either way";
}

TEST_F(AdsTest, WithoutIdsThereAreNoAds) {
  // The table is replaced before the manager starts, since that is when it takes its ids.
  UseTokens(AllTokenKeys(), {"maxID", "maxRV", "maxINT"});
  StartGameManager();
  Application::RunFor(5);
  MaxManager::ShowRV(Request("加球"));
  MaxManager::ShowIV(Request("老虎机‘NO，thanks'播插屏"));
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(outcomes, Strings{"completed 老虎机‘NO，thanks'播插屏"});
}

TEST_F(AdsTest, DisplayFailureRunsTheFailureActionAndReportsNoAd) {
  StartGameManager();
  auto s = Network(1);
  s.displayFailureRate = 1;
  // The loaded ad stays ready and just its display will fail. The recorded loads are cleared next,
  // so that the single one counted later is the request made after the failure.
  SimulatedAdNetwork::Configure(s);
  rvLoads.clear();
  MaxManager::ShowRV(Request("加球"));
  Application::Step(2);
  EXPECT_EQ(outcomes, Strings{"overtime 加球"});
  EXPECT_FALSE(MaxManager::RV_Data.IsShowing);
  EXPECT_EQ(rvLoads.size(), 1u) << "the next ad is asked for at once";
  const auto events = Tracked();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "tok_noad");
  EXPECT_EQ(events[0].params.dump(), R"({"id":"加球","type":"1"})");
}

TEST_F(AdsTest, InterstitialShownAndClosed) {
  StartGameManager();
  MaxManager::ShowIV(Request("现金轮盘Next播插屏"));
  EXPECT_TRUE(outcomes.empty());
  // Asked for while the first interstitial is showing, so it is ignored: the outcomes below hold
  // no entry for it.
  MaxManager::ShowIV(Request("again"));
  Application::RunFor(5.1);
  EXPECT_EQ(outcomes, Strings{"completed 现金轮盘Next播插屏"});
  EXPECT_EQ(Tracked().back().params.dump(), R"({"id":"现金轮盘Next播插屏","type":"0"})");
}

TEST_F(AdsTest, AFailedLoadWhileTheVideoShowsKeepsItsRequest) {
  StartGameManager();
  MaxManager::ShowRV(Request("加球"));
  Application::Step(2);
  SimulatedAdNetwork::Configure(Network(0));
  // Both managers use the same simulated network. A load failure during the video must not run the
  // failure action of the request being shown, or the player would lose the reward.
  Rez2::Rez2MaxManager::Instance().LoadRewardedAd();  // another manager's load fails meanwhile
  Application::Step(2);
  EXPECT_TRUE(outcomes.empty());
  Application::RunFor(10);
  EXPECT_EQ(outcomes, Strings{"completed 加球"});
}

TEST_F(AdsTest, TestModeHandsTheRequestToTheTestVideo) {
  StartGameManager();
  Strings played;
  // The placement arrives with the prefix [RV] or [IV], and the test video must call `completed`
  // itself for the request to finish.
  MaxManager::SetTestVideo([&](const std::string& placement, std::function<void()> completed) {
    played.push_back(placement);
    completed();
  });
  EXPECT_TRUE(MaxManager::IsGameTestOn());
  MaxManager::ShowRV(Request("加球"));
  MaxManager::ShowIV(Request("普通轮盘Next播插屏"));
  EXPECT_EQ(played, (Strings{"[RV]加球", "[IV]普通轮盘Next播插屏"}));
  EXPECT_EQ(outcomes, (Strings{"completed 加球", "completed 普通轮盘Next播插屏"}));
  EXPECT_FALSE(SimulatedAdNetwork::IsShowing());
  // Both requests are still reported as shown ads, although the network displayed none.
  EXPECT_EQ(Tokens(), (Strings{"tok_ad", "tok_ad"}));
}

TEST_F(AdsTest, LauncherRequests) {
  SimulatedAdNetwork::Configure(Network(1));
  auto& launcher = Rez2::Rez2MaxManager::Instance();
  launcher.InitConfig([&launcher] { launcher.InitAdEvent(); });
  Application::RunFor(0.2);
  Rez2::Rez2AdsDATA rv;
  rv.AdsDetail = "模块奖励";
  rv.OnVideo_Completed = [this] { outcomes.push_back("completed"); };
  launcher.ShowRV(rv);
  // The video now playing is not affected. The load after its close fails, which leaves nothing
  // ready for the second request.
  SimulatedAdNetwork::Configure(Network(0));  // the next rewarded ad will not fill
  Application::RunFor(10.1);
  EXPECT_EQ(outcomes, Strings{"completed"});
  EXPECT_EQ(Tracked().back().params.dump(), R"({"id":"模块奖励","type":"1"})");

  Rez2::Rez2AdsDATA again;
  again.OnVideo_OverTime = [this] { outcomes.push_back("overtime"); };
  // Unlike the game's manager, which raises a tip, the launcher runs the request's failure action
  // at once when no ad is loaded.
  launcher.ShowRV(again);
  EXPECT_EQ(outcomes, (Strings{"completed", "overtime"})) << "nothing loaded: the failure action";
}

}  // namespace
}  // namespace BINGO
