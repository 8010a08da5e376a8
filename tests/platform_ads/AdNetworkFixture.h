// A headless engine with a fresh ad network that records every callback in order.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "support/EngineFixture.h"

// Handlers capture the fixture by pointer and append to one shared list, so a test can compare the
// whole sequence and catch missing, extra or misordered callbacks at once.
class AdNetworkTest : public EngineTest {
 protected:
  // The base class must run first: handlers added before its reset would sit on the network that
  // the reset replaces, and the list would stay empty.
  void SetUp() override {
    EngineTest::SetUp();  // the reset starts a fresh ad network too
    Record();
  }

  // Fast, always-filling network; tests change what they need before Start.
  static Platform::AdNetworkSettings Fast() {
    // A load answers after 1 s, so tests wait 1.1 s for it. Closing unlocks at 3 s, before either
    // video ends at 5 or 10 s.
    Platform::AdNetworkSettings s;
    s.initLatencySeconds = 0.1;
    s.loadLatencySeconds = 1;
    s.fillRate = 1;
    s.displayFailureRate = 0;
    s.rewardedVideoSeconds = 10;
    s.interstitialVideoSeconds = 5;
    s.closeEarlyAfterSeconds = 3;
    return s;
  }

  // Returns once the initialisation latency has passed, 0.15 s with the fast settings. An empty
  // key is allowed and leaves the later load to fail.
  void Start(const Platform::AdNetworkSettings& settings, const std::string& key = "sdk-key") {
    Platform::SimulatedAdNetwork::Configure(settings);
    Platform::SimulatedAdNetwork::SetSdkKey(key);
    Platform::SimulatedAdNetwork::InitializeSdk();
    Platform::Application::RunFor(settings.initLatencySeconds + 0.05);
  }

  // Adds handlers without removing earlier ones; a test that resets the network itself has to call
  // this again.
  void Record() {
    using Platform::AdInfo;
    using Platform::AdErrorInfo;
    auto& iv = Platform::SimulatedAdNetwork::Interstitial();
    iv.OnAdLoadedEvent.Add([this](auto& u, auto&) { events.push_back("iv loaded " + u); });
    iv.OnAdLoadFailedEvent.Add([this](auto& u, const AdErrorInfo& e) {
      events.push_back("iv load failed " + u + " " + std::to_string(e.code));
    });
    iv.OnAdDisplayedEvent.Add([this](auto& u, const AdInfo& a) {
      lastAd = a;
      events.push_back("iv displayed " + u);
    });
    iv.OnAdDisplayFailedEvent.Add([this](auto& u, const AdErrorInfo& e, auto&) {
      events.push_back("iv display failed " + u + " " + std::to_string(e.code));
    });
    iv.OnAdClickedEvent.Add([this](auto& u, auto&) { events.push_back("iv clicked " + u); });
    iv.OnAdHiddenEvent.Add([this](auto& u, auto&) { events.push_back("iv hidden " + u); });
    auto& rv = Platform::SimulatedAdNetwork::Rewarded();
    rv.OnAdLoadedEvent.Add([this](auto& u, auto&) { events.push_back("rv loaded " + u); });
    rv.OnAdLoadFailedEvent.Add([this](auto& u, const AdErrorInfo& e) {
      events.push_back("rv load failed " + u + " " + std::to_string(e.code));
    });
    rv.OnAdDisplayedEvent.Add([this](auto& u, const AdInfo& a) {
      lastAd = a;
      events.push_back("rv displayed " + u);
    });
    rv.OnAdDisplayFailedEvent.Add([this](auto& u, const AdErrorInfo& e, auto&) {
      events.push_back("rv display failed " + u + " " + std::to_string(e.code));
    });
    rv.OnAdClickedEvent.Add([this](auto& u, auto&) { events.push_back("rv clicked " + u); });
    rv.OnAdHiddenEvent.Add([this](auto& u, auto&) { events.push_back("rv hidden " + u); });
    rv.OnAdReceivedRewardEvent.Add([this](auto& u, auto&, auto&) { events.push_back("rv reward " + u); });
  }

  std::vector<std::string> events;
  // Set when an ad of either format is displayed; the other handlers leave it alone.
  Platform::AdInfo lastAd;
};
