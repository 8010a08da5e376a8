// The ad manager the game's screens call: rewarded videos and interstitials with one pending
// request per kind, the next ad asked for after each show, failed loads retried after 2, 4,
// 8, ... 64 seconds. Requests that need an ad change nothing unless the ad completes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/AdsData.h"
#include "basics/SceneSingleton.h"
#include "launcher/ads/Rez2MaxToken.h"
#include "platform/engine/ResetHooks.h"

namespace BINGO {

class MaxManager : public Module_Singleton::PersistentSingleton<MaxManager> {
 public:
  static inline AdsData IV_Data;
  static inline AdsData RV_Data;
  // The launcher manager's ids, shared once this manager has started.
  static inline std::shared_ptr<Rez2::Rez2MaxToken> maxTokenConfig;
  int retryInterstitialAttempt = 0;
  int retryAttempt = 0;

  // Nothing loaded: the tip event "ShowGameTip" is raised and no action runs.
  static void ShowRV(AdsData rvData);
  // Nothing loaded: OnVideo_Completed runs at once.
  static void ShowIV(AdsData ivData);

  // The development test panel's simulated video: while one is set, test mode is on and
  // requests go to it with their placement ("[RV] ..."/"[IV] ...") and completion action.
  using TestVideo = std::function<void(const std::string& placement, std::function<void()> completed)>;
  static void SetTestVideo(TestVideo video);
  static bool IsGameTestOn();

  void InitAdEvent();
  void LoadInterstitial();
  void LoadRewardedAd();

  std::string_view TypeName() const override { return "MaxManager"; }
  void Start() override;
  void OnDestroy() override;

 private:
  static bool HandToTestVideo(const AdsData& data, AdsType type);
  void Subscribe();
  void Unsubscribe();
  void OnLoadFailed(AdsType type);
  void OnDisplayFailed(AdsType type);
  void OnHidden(AdsType type);

  static inline TestVideo testVideo_;
  std::vector<std::function<void()>> unsubscribe_;
  Platform::RoutineHandle retryTimer_[2];
  // Forgets the process-wide requests, ids and test video (on Application::Reset()).
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
