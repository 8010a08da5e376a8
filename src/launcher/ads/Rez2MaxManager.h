// Starts the ad SDK with the ids of the token table and shows ads for code modules. One
// pending request per ad kind; the next ad is asked for as soon as one has been shown, and a
// failed load is retried after 2, 4, 8, ... 64 seconds.
#pragma once

#include <functional>
#include <memory>

#include "launcher/Rez2Singleton.h"
#include "launcher/ads/Rez2AdsDATA.h"
#include "launcher/ads/Rez2MaxToken.h"
#include "platform/engine/ResetHooks.h"
#include "platform/engine/Routine.h"

namespace Rez2 {

class Rez2MaxManager : public Rez2Singleton<Rez2MaxManager> {
 public:
  Rez2AdsDATA IV_Data;
  Rez2AdsDATA RV_Data;
  // Shared with the game's ad manager, which keeps the same object.
  std::shared_ptr<Rez2MaxToken> maxTokenConfig = std::make_shared<Rez2MaxToken>();
  int retryInterstitialAttempt = 0;
  int retryAttempt = 0;

  // Seconds before the next load after `failures` failures in a row: 2^min(6, failures).
  static double RetryDelaySeconds(int failures);

  // Reads the ids and the SDK key, starts the SDK; `initAdEvent` runs once, when the SDK
  // reports that it is initialised.
  void InitConfig(std::function<void()> initAdEvent);
  std::shared_ptr<Rez2MaxToken> GetMaxConfig(std::function<void()> initAdEvent);
  // Subscribes this manager to the ad events (once) and asks for one ad of each kind.
  void InitAdEvent();

  // No ad loaded: the request's OnVideo_OverTime runs at once.
  void ShowRV(Rez2AdsDATA rvData);
  void ShowIV(Rez2AdsDATA ivData);
  void LoadInterstitial();
  void LoadRewardedAd();

  // Unsubscribes, stops the retry timers and forgets the records (on Application::Reset()).
  void Reset();

 private:
  friend class Rez2Singleton<Rez2MaxManager>;
  Rez2MaxManager();

  void Subscribe();
  void OnLoadFailed(Rez2AdsType type);
  void OnDisplayFailed(Rez2AdsType type);
  void OnHidden(Rez2AdsType type);
  Rez2AdsDATA& Record(Rez2AdsType type) { return type == Rez2AdsType::RV ? RV_Data : IV_Data; }

  std::vector<std::function<void()>> unsubscribe_;
  Platform::RoutineHandle retryTimer_[2];
  bool showing_[2] = {false, false};
  static void ResetInstance() { Instance().Reset(); }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetInstance);
};

}  // namespace Rez2
