/*
 * Runs the launcher's interstitial (IV) and rewarded (RV) ads. InitConfig reads the keys and
 * starts the SDK; InitAdEvent subscribes and asks for the first ads. ShowIV and ShowRV store the
 * caller's request, and the SDK's events later take it out, run its outcome, ask for the next ad
 * and report through Rez2AdjustManager. Record, showing flag, failure count and retry timer are
 * kept separately for the two kinds.
 */
#include "launcher/ads/Rez2MaxManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "launcher/Rez2ConfigTool.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

using Platform::SimulatedAdNetwork;

// Slot in showing_ and retryTimer_: IV 0, RV 1; ShowIV and ShowRV write these numbers directly.
int Index(Rez2AdsType type) { return type == Rez2AdsType::RV ? 1 : 0; }

// A caller's action must not stop the manager from going on (asking for the next ad).
void RunAction(const std::function<void()>& action, const char* what) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) {
    Platform::Log::Error("Rez2MaxManager: {} failed: {}", what, e.what());
  }
}

}  // namespace

Rez2MaxManager::Rez2MaxManager() {
  IV_Data.ResetData(Rez2AdsType::IV);
  RV_Data.ResetData(Rez2AdsType::RV);
}

double Rez2MaxManager::RetryDelaySeconds(int failures) {
  // One failure waits 2 seconds, three wait 8, six or more 64.
  return std::pow(2.0, std::clamp(failures, 0, 6));
}

void Rez2MaxManager::InitConfig(std::function<void()> initAdEvent) {
  IV_Data.ResetData(Rez2AdsType::IV);
  RV_Data.ResetData(Rez2AdsType::RV);
  showing_[0] = showing_[1] = false;
  maxTokenConfig->RVKey = Rez2ConfigTool::GetSDKTokenConfig2Key("maxRV");
  maxTokenConfig->IVKey = Rez2ConfigTool::GetSDKTokenConfig2Key("maxINT");

  auto& initialised = SimulatedAdNetwork::OnSdkInitializedEvent();
  // The handler must know its own id to remove itself, but Add returns it only afterwards; the
  // shared int carries it in. Removal makes the action run at most once per InitConfig.
  auto id = std::make_shared<int>(0);
  *id = initialised.Add([&initialised, id, initAdEvent](const Platform::SdkConfiguration&) {
    initialised.Remove(*id);
    RunAction(initAdEvent, "the SDK start action");
  });
  // The handler is added before the start, so an event raised during InitializeSdk is caught.
  SimulatedAdNetwork::SetSdkKey(Rez2ConfigTool::GetSDKTokenConfig2Key("maxID"));
  SimulatedAdNetwork::InitializeSdk();
}

std::shared_ptr<Rez2MaxToken> Rez2MaxManager::GetMaxConfig(std::function<void()> initAdEvent) {
  InitConfig(std::move(initAdEvent));
  return maxTokenConfig;
}

void Rez2MaxManager::InitAdEvent() {
  // A filled list means already subscribed; a second call only asks for ads, without doubling the
  // handlers.
  if (unsubscribe_.empty()) Subscribe();
  LoadInterstitial();
  LoadRewardedAd();
}

void Rez2MaxManager::Subscribe() {
  auto& iv = SimulatedAdNetwork::Interstitial();
  unsubscribe_.push_back(iv.OnAdLoadedEvent.Listen([this](auto&, auto&) { retryInterstitialAttempt = 0; }));
  unsubscribe_.push_back(iv.OnAdLoadFailedEvent.Listen([this](auto&, auto&) { OnLoadFailed(Rez2AdsType::IV); }));
  unsubscribe_.push_back(iv.OnAdDisplayedEvent.Listen([](auto&, auto&) {}));
  unsubscribe_.push_back(
      iv.OnAdDisplayFailedEvent.Listen([this](auto&, auto&, auto&) { OnDisplayFailed(Rez2AdsType::IV); }));
  unsubscribe_.push_back(iv.OnAdClickedEvent.Listen([](auto&, auto&) {}));
  unsubscribe_.push_back(iv.OnAdHiddenEvent.Listen([this](auto&, auto&) { OnHidden(Rez2AdsType::IV); }));

  auto& rv = SimulatedAdNetwork::Rewarded();
  unsubscribe_.push_back(rv.OnAdLoadedEvent.Listen([this](auto&, auto&) { retryAttempt = 0; }));
  unsubscribe_.push_back(rv.OnAdLoadFailedEvent.Listen([this](auto&, auto&) { OnLoadFailed(Rez2AdsType::RV); }));
  unsubscribe_.push_back(rv.OnAdDisplayedEvent.Listen([](auto&, auto&) {}));
  unsubscribe_.push_back(
      rv.OnAdDisplayFailedEvent.Listen([this](auto&, auto&, auto&) { OnDisplayFailed(Rez2AdsType::RV); }));
  unsubscribe_.push_back(rv.OnAdClickedEvent.Listen([](auto&, auto&) {}));
  unsubscribe_.push_back(rv.OnAdHiddenEvent.Listen([this](auto&, auto&) { OnHidden(Rez2AdsType::RV); }));
  // Changes nothing here: OnVideo_Completed runs from OnHidden.
  unsubscribe_.push_back(rv.OnAdReceivedRewardEvent.Listen([](auto&, auto&, auto&) {}));
}

void Rez2MaxManager::OnLoadFailed(Rez2AdsType type) {
  int& failures = type == Rez2AdsType::RV ? retryAttempt : retryInterstitialAttempt;
  ++failures;
  const double delay = RetryDelaySeconds(failures);
  // A request whose ad is on screen belongs to that ad, not to the load that failed.
  if (!showing_[Index(type)]) {
    Rez2AdsDATA pending = std::move(Record(type));
    Record(type).ResetData(type);
    RunAction(pending.OnVideo_OverTime, "OnVideo_OverTime");
  }
  // Stopping the old timer leaves at most one retry waiting per kind.
  retryTimer_[Index(type)].Stop();
  retryTimer_[Index(type)] = Platform::Scheduler::Start(
      Platform::Tasks::CallAfterRealtime(delay, [this, type] { type == Rez2AdsType::RV ? LoadRewardedAd() : LoadInterstitial(); }), nullptr);
}

void Rez2MaxManager::OnDisplayFailed(Rez2AdsType type) {
  // Taken out and cleared before the action runs, so that a new request made by the action is not
  // wiped; `failed` still has the detail for the report.
  Rez2AdsDATA failed = std::move(Record(type));
  Record(type).ResetData(type);
  showing_[Index(type)] = false;
  // IV runs the action before asking for the next ad, RV asks first.
  if (type == Rez2AdsType::IV) {
    RunAction(failed.OnVideo_OverTime, "OnVideo_OverTime");
    LoadInterstitial();
  } else {
    LoadRewardedAd();
    RunAction(failed.OnVideo_OverTime, "OnVideo_OverTime");
  }
  Rez2AdjustManager::Instance().SendNoAdEvent(failed.AdsDetail, type);
}

// Same order as for an interstitial's display failure: clear the record and flag, run the action,
// ask for the next ad, then report.
void Rez2MaxManager::OnHidden(Rez2AdsType type) {
  Rez2AdsDATA closed = std::move(Record(type));
  Record(type).ResetData(type);
  showing_[Index(type)] = false;
  RunAction(closed.OnVideo_Completed, "OnVideo_Completed");
  type == Rez2AdsType::RV ? LoadRewardedAd() : LoadInterstitial();
  Rez2AdjustManager::Instance().SendAdEvent(closed.AdsDetail, type);
}

void Rez2MaxManager::ShowRV(Rez2AdsDATA rvData) {
  // When no ad is ready, the action runs at once, nothing is reported and the request already
  // stored stays untouched.
  if (!SimulatedAdNetwork::IsRewardedAdReady(maxTokenConfig->RVKey)) {
    RunAction(rvData.OnVideo_OverTime, "OnVideo_OverTime");
    return;
  }
  RV_Data = std::move(rvData);
  // Overrides whatever kind the caller filled in.
  RV_Data.ADS_Type = Rez2AdsType::RV;
  showing_[1] = true;
  SimulatedAdNetwork::ShowRewardedAd(maxTokenConfig->RVKey);
}

void Rez2MaxManager::ShowIV(Rez2AdsDATA ivData) {
  if (!SimulatedAdNetwork::IsInterstitialReady(maxTokenConfig->IVKey)) {
    RunAction(ivData.OnVideo_OverTime, "OnVideo_OverTime");
    return;
  }
  IV_Data = std::move(ivData);
  IV_Data.ADS_Type = Rez2AdsType::IV;
  // Flag and record are in place before the call, so an event raised inside it finds them.
  showing_[0] = true;
  SimulatedAdNetwork::ShowInterstitial(maxTokenConfig->IVKey);
}

void Rez2MaxManager::LoadInterstitial() { SimulatedAdNetwork::LoadInterstitial(maxTokenConfig->IVKey); }
void Rez2MaxManager::LoadRewardedAd() { SimulatedAdNetwork::LoadRewardedAd(maxTokenConfig->RVKey); }

void Rez2MaxManager::Reset() {
  for (auto& remove : unsubscribe_) remove();
  // Emptied so that the next InitAdEvent subscribes again.
  unsubscribe_.clear();
  for (auto& timer : retryTimer_) timer.Stop();
  IV_Data.ResetData(Rez2AdsType::IV);
  RV_Data.ResetData(Rez2AdsType::RV);
  showing_[0] = showing_[1] = false;
  retryInterstitialAttempt = retryAttempt = 0;
  // A new object, so holders of the one from GetMaxConfig keep their old keys.
  maxTokenConfig = std::make_shared<Rez2MaxToken>();
}

}  // namespace Rez2
