// What the ad network hands to its callbacks, and the callback sets of the two ad formats.
#pragma once

#include <string>

#include "platform/ads/AdEvent.h"

namespace Platform {

enum class AdFormatKind { Interstitial, Rewarded };

// MakeAd in the network fills the fields except Placement, which stays empty.
struct AdInfo {
  std::string AdUnitIdentifier;
  std::string AdFormat;     // "INTER" or "REWARDED"
  std::string NetworkName;
  std::string Placement;
  double Revenue = 0;       // US dollars for this impression
};

// The codes form an unscoped enum so that they convert to the plain int in `code`. The default 0
// matches none of them.
struct AdErrorInfo {
  enum Code { NoFill = 204, NotInitialized = -5001, InvalidAdUnit = -5002, NotReady = -5201, AlreadyShowing = -5202,
              DisplayFailed = -4205 };
  int code = 0;
  std::string Message;
};

// The network sends this default unchanged, so a finished rewarded video pays 1 "reward".
struct AdReward {
  std::string Label = "reward";
  int Amount = 1;
};

struct SdkConfiguration {
  bool IsSuccessfullyInitialized = false;
};

// The first argument of each event is the ad unit id. One set serves all units of the format, so
// handlers tell units apart by it.
struct InterstitialCallbacks {
  AdEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
  AdEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
  AdEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
  AdEvent<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
  AdEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
  AdEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
};

// The reward event comes when the video has run its full length, before hidden. A video closed
// early raises hidden alone.
struct RewardedCallbacks {
  AdEvent<const std::string&, const AdInfo&> OnAdLoadedEvent;
  AdEvent<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
  AdEvent<const std::string&, const AdInfo&> OnAdDisplayedEvent;
  AdEvent<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
  AdEvent<const std::string&, const AdInfo&> OnAdClickedEvent;
  AdEvent<const std::string&, const AdInfo&> OnAdHiddenEvent;
  AdEvent<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
};

}  // namespace Platform
