/*
 * Drives the simulated ad network through initialising, loading, showing and closing, and compares
 * the callbacks with exact expected sequences. The network is static and answers from the frame
 * loop, so a test makes a request, advances simulated time and only then reads the recorded
 * events. A unit must be loaded before it can be shown, and one ad at a time can be on screen. The
 * last tests cover the countdown text and the refusal of bad settings.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include "AdNetworkFixture.h"
#include "platform/ads/AdVideoScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

using Events = std::vector<std::string>;
using Net = SimulatedAdNetwork;

// Every call to initialise gets its own answer: one failure for the call without a key, then two
// successes for the two calls with one, even though those were made back to back.
TEST_F(AdNetworkTest, InitialisedNotificationOncePerInitialisation) {
  Net::Configure(Fast());
  int successes = 0, failures = 0;
  Net::OnSdkInitializedEvent().Add([&](const SdkConfiguration& c) { c.IsSuccessfullyInitialized ? ++successes : ++failures; });
  Net::InitializeSdk();  // no key yet
  Application::RunFor(0.2);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(Net::IsInitialized());
  Net::SetSdkKey("key");
  Net::InitializeSdk();
  Net::InitializeSdk();
  EXPECT_EQ(successes, 0) << "the notification comes from the frame loop, later";
  Application::RunFor(0.2);
  EXPECT_EQ(successes, 2);
  EXPECT_TRUE(Net::IsInitialized());
}

// The second request comes 0.5 s into a 1 s load. It neither restarts the wait nor adds an answer,
// so at 1.1 s there is one event.
TEST_F(AdNetworkTest, LoadAnswersAfterTheLatencyAndJoinsALoadUnderWay) {
  Start(Fast());
  Net::LoadRewardedAd("rv");
  Application::RunFor(0.5);
  Net::LoadRewardedAd("rv");
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(Net::IsRewardedAdReady("rv"));
  Application::RunFor(0.6);
  EXPECT_EQ(events, Events{"rv loaded rv"});
  EXPECT_TRUE(Net::IsRewardedAdReady("rv"));
  EXPECT_FALSE(Net::IsInterstitialReady("rv")) << "each format has its own units";
  Net::LoadRewardedAd("rv");
  // One frame is enough here because the unit already holds an ad and the load latency is not
  // waited for again.
  Application::Step(1);
  EXPECT_EQ(events, (Events{"rv loaded rv", "rv loaded rv"})) << "a unit holding an ad answers again";
}

TEST_F(AdNetworkTest, LoadFailures) {
  struct Case {
    const char* name;
    std::string sdkKey;
    std::string unit;
    double fillRate;
    std::string expected;
  };
  const Case cases[] = {
      {"no fill", "key", "iv", 0, "iv load failed iv 204"},
      {"empty ad unit id", "key", "", 1, "iv load failed  -5002"},
      {"no SDK key", "", "iv", 1, "iv load failed iv -5001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset also drops the handlers from the previous case or from SetUp, which is why they
    // are recorded again before the network starts.
    Net::Reset();
    events.clear();
    Record();
    AdNetworkSettings s = Fast();
    s.fillRate = c.fillRate;
    Start(s, c.sdkKey);
    Net::LoadInterstitial(c.unit);
    Application::RunFor(1.1);
    EXPECT_EQ(events, Events{c.expected});
    EXPECT_FALSE(Net::IsInterstitialReady(c.unit));
  }
}

TEST_F(AdNetworkTest, RewardedVideoPlaysToItsEndAndClosesItselfHeadless) {
  AdNetworkSettings s = Fast();
  s.revenuePerImpression = 0.0125;
  s.networkName = "TestNet";
  Start(s);
  Net::LoadRewardedAd("rv");
  Application::RunFor(1.1);
  events.clear();
  Net::ShowRewardedAd("rv");
  EXPECT_FALSE(Net::IsRewardedAdReady("rv")) << "a shown ad is used up";
  EXPECT_TRUE(Net::IsShowing());
  Application::Step(2);
  EXPECT_EQ(events, Events{"rv displayed rv"});
  EXPECT_DOUBLE_EQ(lastAd.Revenue, 0.0125);
  EXPECT_EQ(lastAd.NetworkName, "TestNet");
  EXPECT_EQ(lastAd.AdFormat, "REWARDED");
  EXPECT_EQ(lastAd.AdUnitIdentifier, "rv");
  // The video lasts 10 s, so after two frames and 9.5 s it is still running. The next 0.6 s takes
  // it past the end, where the reward must come before the hidden event.
  Application::RunFor(9.5);
  EXPECT_EQ(events, Events{"rv displayed rv"});
  EXPECT_GT(Net::ShowingSecondsLeft(), 0);
  Application::RunFor(0.6);
  EXPECT_EQ(events, (Events{"rv displayed rv", "rv reward rv", "rv hidden rv"}));
  EXPECT_FALSE(Net::IsShowing());
}

TEST_F(AdNetworkTest, ClosingEarlyWorksOnlyAfterTheDelayAndGivesNoReward) {
  Start(Fast());
  Net::LoadRewardedAd("rv");
  Application::RunFor(1.1);
  events.clear();
  EXPECT_FALSE(Net::CloseShowingAd()) << "nothing shows";
  Net::ShowRewardedAd("rv");
  // At 2.5 s the 3 s lock still holds, though a click already counts. Another 0.6 s passes the
  // lock and the close succeeds.
  Application::RunFor(2.5);
  EXPECT_FALSE(Net::CanCloseShowingAd());
  EXPECT_FALSE(Net::CloseShowingAd());
  EXPECT_TRUE(Net::ClickShowingAd());
  Application::RunFor(0.6);
  EXPECT_TRUE(Net::CloseShowingAd());
  EXPECT_FALSE(Net::IsShowing());
  // Runs beyond the full video length to show that no reward or second hidden event arrives late.
  Application::RunFor(10);
  EXPECT_EQ(events, (Events{"rv displayed rv", "rv clicked rv", "rv hidden rv"}));
}

TEST_F(AdNetworkTest, DisplayFailures) {
  AdNetworkSettings s = Fast();
  Start(s);
  Net::ShowInterstitial("iv");  // nothing loaded
  Application::Step(1);
  EXPECT_EQ(events, Events{"iv display failed iv -5201"});

  Net::LoadInterstitial("iv");
  Net::LoadRewardedAd("rv");
  Application::RunFor(1.1);
  events.clear();
  Net::ShowInterstitial("iv");
  // A refused show is reported through the rewarded callbacks and does not disturb the
  // interstitial on screen.
  Net::ShowRewardedAd("rv");  // while the interstitial shows
  Application::Step(2);
  EXPECT_EQ(events, (Events{"iv displayed iv", "rv display failed rv -5202"}));
  EXPECT_TRUE(Net::IsRewardedAdReady("rv")) << "a refused show keeps the ad";
  // Outlasts the 5 s interstitial; otherwise the next show would be refused for the ad on screen
  // instead of reaching the display failure.
  Application::RunFor(6);

  s.displayFailureRate = 1;
  // New settings take effect without initialising again and keep the loaded ad, so the show below
  // fails with -4205 and not with the -5201 of an empty unit.
  Net::Configure(s);
  events.clear();
  Net::ShowRewardedAd("rv");
  Application::Step(1);
  EXPECT_EQ(events, Events{"rv display failed rv -4205"});
  EXPECT_FALSE(Net::IsRewardedAdReady("rv")) << "an ad that failed to display is used up";
  EXPECT_FALSE(Net::IsShowing());
}

TEST_F(AdNetworkTest, VideoScreenSitsAboveEveryLayerAndItsCloseButtonUnlocks) {
  Start(Fast());
  Net::LoadInterstitial("iv");
  Application::RunFor(1.1);
  events.clear();
  Net::ShowInterstitial("iv");
  Application::Step(2);
  GameObject* screen = GameObject::FindGlobal("AdVideoScreen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetComponent<Canvas>()->sortingLayerName, "OverScreen");
  GameObject* close = screen->Find("Video/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(Input::Click(close)) << "closing is locked at first";
  EXPECT_TRUE(Input::Click(screen->Find("Video")));
  // The countdown rounds up, so it still reads 5 a couple of frames into the 5 s video.
  EXPECT_EQ(screen->Find("Video/Countdown")->GetComponent<Text>()->text, "5");
  // Past the 3 s lock but short of the 5 s end, so the hidden event can only come from the click
  // on the button.
  Application::RunFor(3.1);
  EXPECT_TRUE(Input::Click(close));
  EXPECT_EQ(events, (Events{"iv displayed iv", "iv clicked iv", "iv hidden iv"}));
  Application::Step(1);
  EXPECT_EQ(GameObject::FindGlobal("AdVideoScreen"), nullptr);
}

// Seconds round up, 9.2 to 10 and 0.4 to 1, so a running video never shows zero. The flag selects
// the longer wording with its own text at the end.
TEST_F(AdNetworkTest, CountdownTexts) {
  EXPECT_EQ(AdVideoScreen::CountdownText(true, 9.2), "Ad ends in 10 s");
  EXPECT_EQ(AdVideoScreen::CountdownText(true, 0), "Close to collect");
  EXPECT_EQ(AdVideoScreen::CountdownText(false, 0.4), "1");
  EXPECT_EQ(AdVideoScreen::CountdownText(false, 0), "");
}

TEST(AdNetworkSettingsTest, BadValuesAreRefused) {
  AdNetworkSettings s;
  EXPECT_NO_THROW(s.Validate());
  // Applies one change to default settings and tells whether validation rejects them. The inner
  // lambda is called on the spot, so its reference to the local object stays valid. Another
  // exception type would escape and fail the test.
  const auto refused = [](auto change) {
    AdNetworkSettings bad;
    change(bad);
    return [&] {
      try {
        bad.Validate();
      } catch (const std::invalid_argument&) {
        return true;
      }
      return false;
    }();
  };
  EXPECT_TRUE(refused([](AdNetworkSettings& b) { b.fillRate = 1.5; }));
  EXPECT_TRUE(refused([](AdNetworkSettings& b) { b.displayFailureRate = -0.1; }));
  EXPECT_TRUE(refused([](AdNetworkSettings& b) { b.loadLatencySeconds = -1; }));
  EXPECT_TRUE(refused([](AdNetworkSettings& b) { b.rewardedVideoSeconds = std::numeric_limits<double>::infinity(); }));
  // Configuring validates too, so bad values are stopped before they reach the network.
  EXPECT_THROW(SimulatedAdNetwork::Configure([] {
    AdNetworkSettings b;
    b.fillRate = 2;
    return b;
  }()), std::invalid_argument);
}

}  // namespace
}  // namespace Platform
