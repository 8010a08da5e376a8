// The ad mediation SDK of this machine. Ads load after a set latency with a set fill rate;
// a shown ad plays as a full-screen video screen above every layer with a countdown and a
// close button. Headless, the video closes itself when its time is up. Every callback is
// raised on the main thread from the frame loop, never inside the call that caused it.
//
// Without an SDK key the network still answers InitializeSdk (not successfully initialised)
// and every load fails; an empty ad unit id fails its loads too.
#pragma once

#include <string>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdTypes.h"
#include "platform/engine/ResetHooks.h"

namespace Platform {

class SimulatedAdNetwork {
 public:
  // Validates and applies; reseeds the network's random numbers.
  static void Configure(const AdNetworkSettings& settings);
  static const AdNetworkSettings& Settings();

  static void SetSdkKey(const std::string& sdkKey);
  // Raises OnSdkInitializedEvent once per call, initLatencySeconds later.
  static void InitializeSdk();
  static bool IsInitialized();
  static AdEvent<const SdkConfiguration&>& OnSdkInitializedEvent();

  static InterstitialCallbacks& Interstitial();
  static RewardedCallbacks& Rewarded();

  // A load while one for the same unit is under way joins it; a load of a unit that holds an
  // ad raises loaded again.
  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId);
  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId);

  // The video on screen.
  static bool IsShowing();
  // Seconds of video left (0 when it has ended or nothing shows).
  static double ShowingSecondsLeft();
  // The close button works once closeEarlyAfterSeconds (or the whole video) have passed.
  static bool CanCloseShowingAd();
  // What the close button does: ends the video and raises hidden. False when nothing shows or
  // it cannot be closed yet.
  static bool CloseShowingAd();
  // What a tap on the video does: raises clicked. False when nothing shows.
  static bool ClickShowingAd();

  // Raised at every load request, before it is joined to one under way (for tools and tests).
  static AdEvent<AdFormatKind, const std::string&>& OnLoadRequested();

  // Forgets every ad, key, handler and setting (also on Application::Reset()).
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace Platform
