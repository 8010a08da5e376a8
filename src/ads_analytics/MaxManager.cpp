/*
 * Shows interstitials and rewarded videos through SimulatedAdNetwork and runs the caller's actions
 * when they close or fail. Start fetches the ad keys, and InitAdEvent then subscribes to the
 * network's events and asks for the first ad of each kind. A Show call puts the request in the
 * static record of its kind; the network's events later take it out, run its action and ask for
 * the next ad. Each kind has one record, so it handles one shown ad at a time.
 */
#include "ads_analytics/MaxManager.h"

#include <exception>

#include "ads_analytics/AdjustEventManager.h"
#include "ads_analytics/FirebaseTackingManager.h"
#include "core/EventManager.h"
#include "launcher/ads/Rez2MaxManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/system/Log.h"

namespace BINGO {
namespace {

using Platform::SimulatedAdNetwork;

// The place of a kind's retry timer in retryTimer_.
int Index(AdsType type) { return type == AdsType::RV ? 1 : 0; }
AdsData& Record(AdsType type) { return type == AdsType::RV ? MaxManager::RV_Data : MaxManager::IV_Data; }
// Until the configuration has arrived the key is empty. The empty text is static because the
// function returns a reference.
const std::string& Key(AdsType type) {
  static const std::string none;
  if (!MaxManager::maxTokenConfig) return none;
  return type == AdsType::RV ? MaxManager::maxTokenConfig->RVKey : MaxManager::maxTokenConfig->IVKey;
}

// A caller's action must not stop the manager from going on (asking for the next ad).
void RunAction(const std::function<void()>& action, const char* what) {
  // An action the caller left unset is skipped; calling an empty std::function would throw.
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    Platform::Log::Error("MaxManager: {} failed: {}", what, e.what());
  }
}

void SendAdEvent(const std::string& id, AdsType type) {
  if (AdjustEventManager* analytics = AdjustEventManager::Instance()) analytics->SendAdEvent(id, type);
}

void SendNoAdEvent(const std::string& id, AdsType type) {
  if (AdjustEventManager* analytics = AdjustEventManager::Instance()) analytics->SendNoAdEvent(id, type);
}

}  // namespace

void MaxManager::SetTestVideo(TestVideo video) { testVideo_ = std::move(video); }
bool MaxManager::IsGameTestOn() { return static_cast<bool>(testVideo_); }

// Test mode: the test panel plays the video; the ad event is sent at once.
bool MaxManager::HandToTestVideo(const AdsData& data, AdsType type) {
  // False tells the Show methods to go on with the real ad. In test mode the static records stay
  // untouched and OnVideo_OverTime is not passed on.
  if (!testVideo_) return false;
  const TestVideo video = testVideo_;  // the video may replace the handler while it runs
  video((type == AdsType::RV ? "[RV]" : "[IV]") + data.Detail, data.OnVideo_Completed);
  SendAdEvent(data.Detail, type);
  return true;
}

// A request made while a rewarded ad is showing is dropped without running either of its actions.
// If no ad is ready, the player gets a tip and the actions don't run either.
void MaxManager::ShowRV(AdsData rvData) {
  if (HandToTestVideo(rvData, AdsType::RV)) return;
  if (RV_Data.IsShowing) return;
  if (!SimulatedAdNetwork::IsRewardedAdReady(Key(AdsType::RV))) {
    EventManager::DispatchEvent("ShowGameTip");
    return;
  }
  // The record is filled before the ad is shown, because the network's events find the caller's
  // actions and the placement text there.
  RV_Data = std::move(rvData);
  RV_Data.ADS_Type = AdsType::RV;
  RV_Data.IsShowing = true;
  SimulatedAdNetwork::ShowRewardedAd(Key(AdsType::RV));
}

void MaxManager::ShowIV(AdsData ivData) {
  if (HandToTestVideo(ivData, AdsType::IV)) return;
  if (IV_Data.IsShowing) return;
  if (!SimulatedAdNetwork::IsInterstitialReady(Key(AdsType::IV))) {
    // A missing interstitial must not hold up the game, so the request counts as completed at
    // once. The rewarded case differs: there, completion is not granted without an ad.
    RunAction(ivData.OnVideo_Completed, "OnVideo_Completed");
    return;
  }
  IV_Data = std::move(ivData);
  IV_Data.ADS_Type = AdsType::IV;
  IV_Data.IsShowing = true;
  SimulatedAdNetwork::ShowInterstitial(Key(AdsType::IV));
}

void MaxManager::Start() {
  if (!IsInstance()) return;
  Platform::Ptr<MaxManager> self(this);
  // The configuration callback may outlive this manager, so it goes through a Ptr and does nothing
  // once the manager is gone.
  maxTokenConfig = Rez2::Rez2MaxManager::Instance().GetMaxConfig([self] {
    if (MaxManager* manager = self.Get()) manager->InitAdEvent();
  });
  // The records are static and could still hold a request from an earlier manager.
  IV_Data.ResetData(AdsType::IV);
  RV_Data.ResetData(AdsType::RV);
}

// The network's listeners hold a plain pointer to this manager, so they have to be removed before
// it goes.
void MaxManager::OnDestroy() { Unsubscribe(); }

void MaxManager::InitAdEvent() {
  // A repeated call asks for ads again but doesn't subscribe twice, which would run each handler
  // double.
  if (unsubscribe_.empty()) Subscribe();
  LoadInterstitial();
  LoadRewardedAd();
}

void MaxManager::LoadInterstitial() { SimulatedAdNetwork::LoadInterstitial(Key(AdsType::IV)); }
void MaxManager::LoadRewardedAd() { SimulatedAdNetwork::LoadRewardedAd(Key(AdsType::RV)); }

// Each Listen call returns the function that removes its listener; they are collected for
// Unsubscribe. Revenue is reported when an ad is displayed, in the same way for both kinds.
void MaxManager::Subscribe() {
  const auto displayed = [](const std::string&, const Platform::AdInfo& ad) {
    if (FirebaseTackingManager* revenue = FirebaseTackingManager::Instance())
      revenue->TrackAdRevenue(ad.Revenue, "USD", ad.NetworkName, ad.AdFormat);
  };
  auto& iv = SimulatedAdNetwork::Interstitial();
  // A successful load ends the run of failures, so the next failure counts as the first again.
  unsubscribe_.push_back(iv.OnAdLoadedEvent.Listen([this](auto&, auto&) { retryInterstitialAttempt = 0; }));
  unsubscribe_.push_back(iv.OnAdLoadFailedEvent.Listen([this](auto&, auto&) { OnLoadFailed(AdsType::IV); }));
  unsubscribe_.push_back(iv.OnAdDisplayedEvent.Listen(displayed));
  unsubscribe_.push_back(iv.OnAdDisplayFailedEvent.Listen([this](auto&, auto&, auto&) { OnDisplayFailed(AdsType::IV); }));
  unsubscribe_.push_back(iv.OnAdClickedEvent.Listen([](auto&, auto&) {}));
  unsubscribe_.push_back(iv.OnAdHiddenEvent.Listen([this](auto&, auto&) { OnHidden(AdsType::IV); }));

  auto& rv = SimulatedAdNetwork::Rewarded();
  unsubscribe_.push_back(rv.OnAdLoadedEvent.Listen([this](auto&, auto&) { retryAttempt = 0; }));
  unsubscribe_.push_back(rv.OnAdLoadFailedEvent.Listen([this](auto&, auto&) { OnLoadFailed(AdsType::RV); }));
  unsubscribe_.push_back(rv.OnAdDisplayedEvent.Listen(displayed));
  unsubscribe_.push_back(rv.OnAdDisplayFailedEvent.Listen([this](auto&, auto&, auto&) { OnDisplayFailed(AdsType::RV); }));
  unsubscribe_.push_back(rv.OnAdClickedEvent.Listen([](auto&, auto&) {}));
  unsubscribe_.push_back(rv.OnAdHiddenEvent.Listen([this](auto&, auto&) { OnHidden(AdsType::RV); }));
  unsubscribe_.push_back(rv.OnAdReceivedRewardEvent.Listen([](auto&, auto&, auto&) {}));
}

void MaxManager::Unsubscribe() {
  for (auto& remove : unsubscribe_) remove();
  // The empty list also tells InitAdEvent that it may subscribe again.
  unsubscribe_.clear();
}

// Counts failures in a row for each kind and lets that count set the wait: the third failure waits
// RetryDelaySeconds(3).
void MaxManager::OnLoadFailed(AdsType type) {
  int& failures = type == AdsType::RV ? retryAttempt : retryInterstitialAttempt;
  ++failures;
  const double delay = Rez2::Rez2MaxManager::RetryDelaySeconds(failures);
  // A request whose ad is on screen belongs to that ad, not to the load that failed.
  if (!Record(type).IsShowing) {
    AdsData pending = std::move(Record(type));
    Record(type).ResetData(type);
    RunAction(pending.OnVideo_OverTime, "OnVideo_OverTime");
  }
  // The earlier timer is stopped first, so that each kind has at most one retry waiting.
  retryTimer_[Index(type)].Stop();
  Platform::Ptr<MaxManager> self(this);
  retryTimer_[Index(type)] = StartCoroutine(Platform::Tasks::CallAfterRealtime(delay, [self, type] {
    if (MaxManager* manager = self.Get()) type == AdsType::RV ? manager->LoadRewardedAd() : manager->LoadInterstitial();
  }));
}

// The request is moved out and the record reset before anything else runs. Moving leaves IsShowing
// as it was, so without the reset later Show calls would be turned away. The two kinds differ in
// order: an interstitial runs the action before the next load, a rewarded ad after it.
void MaxManager::OnDisplayFailed(AdsType type) {
  AdsData failed = std::move(Record(type));
  Record(type).ResetData(type);
  if (type == AdsType::IV) {
    RunAction(failed.OnVideo_OverTime, "OnVideo_OverTime");
    LoadInterstitial();
  } else {
    LoadRewardedAd();
    RunAction(failed.OnVideo_OverTime, "OnVideo_OverTime");
  }
  SendNoAdEvent(failed.Detail, type);
}

// With the record already reset, the completion action may itself request another ad without that
// request being wiped afterwards. The local copy keeps Detail for the event sent last.
void MaxManager::OnHidden(AdsType type) {
  AdsData closed = std::move(Record(type));
  Record(type).ResetData(type);
  RunAction(closed.OnVideo_Completed, "OnVideo_Completed");
  type == AdsType::RV ? LoadRewardedAd() : LoadInterstitial();
  SendAdEvent(closed.Detail, type);
}

// Clears only what is shared between managers; retry counts, timers and subscriptions belong to
// each instance. Dropping the actions and the test handler also releases whatever they captured.
void MaxManager::ResetStatics() {
  IV_Data.ResetData(AdsType::IV);
  RV_Data.ResetData(AdsType::RV);
  maxTokenConfig.reset();
  testVideo_ = nullptr;
}

}  // namespace BINGO
