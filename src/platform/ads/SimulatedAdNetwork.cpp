/*
 * Simulates an ad SDK with timers and random rolls over one shared State. Load moves a unit from
 * Idle through Loading to Ready or back to Idle, and Show uses up a Ready ad and starts PlayVideo,
 * which raises displayed, opens the screen, waits out the length and raises the reward. EndShow
 * closes the show, called by the close button or, when headless, by PlayVideo. Delayed work
 * carries the generation it was started in and does nothing if Reset has changed it since. The SDK
 * must be initialised with a key before loads can succeed.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "platform/ads/AdVideoScreen.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace Platform {
namespace {

// One ad unit of one format. `ad` is meaningful once a load has filled it; the status alone says
// whether it can be shown.
struct Unit {
  enum class Status { Idle, Loading, Ready };
  Status status = Status::Idle;
  RoutineHandle loading;
  AdInfo ad;
};

// The single show in progress. A default-constructed value means that nothing shows.
struct ShowState {
  uint64_t id = 0;  // 0: nothing shows
  AdFormatKind kind = AdFormatKind::Interstitial;
  std::string unit;
  AdInfo ad;
  bool displayed = false;
  double startedAt = 0;
  double length = 0;
  RoutineHandle run;
  Ptr<GameObject> screen;
};

struct State {
  AdNetworkSettings settings;
  RandomGenerator rng{517};
  uint64_t generation = 1;  // bumped by Reset so that callbacks of an old run never fire
  uint64_t showCounter = 0;
  std::string sdkKey;
  bool initialized = false;
  AdEvent<const SdkConfiguration&> onInitialized;
  InterstitialCallbacks interstitial;
  RewardedCallbacks rewarded;
  // Indexed by Index(kind), so the same id used for both formats names two separate units.
  std::map<std::string, Unit> units[2];
  ShowState show;
  AdEvent<AdFormatKind, const std::string&> onLoadRequested;
};

// Built on first use, so it also works when called during static initialisation.
State& S() {
  static State state;
  return state;
}

int Index(AdFormatKind kind) { return kind == AdFormatKind::Rewarded ? 1 : 0; }
const char* FormatName(AdFormatKind kind) { return kind == AdFormatKind::Rewarded ? "REWARDED" : "INTER"; }

// Rates of 0 and 1 are settled without drawing a number, so they are exact and leave the random
// sequence untouched. With 0.9, a draw of 0.85 succeeds and 0.95 does not.
bool Roll(double rate) {
  if (rate <= 0) return false;
  if (rate >= 1) return true;
  return S().rng.Value() < static_cast<float>(rate);
}

// The parameters are taken by value because the coroutine outlives the call that started it. The
// generation is compared after the wait, just before the action would run.
Routine After(double seconds, uint64_t generation, std::function<void()> action) {
  if (seconds > 0) co_await Wait::SecondsRealtime(seconds);
  else co_await Wait::Frame();
  if (generation == S().generation) action();
}

// Runs `action` from the frame loop, `seconds` later (the next frame for 0).
RoutineHandle Later(double seconds, std::function<void()> action) {
  return Scheduler::Start(After(seconds, S().generation, std::move(action)), nullptr);
}

void RaiseLoaded(AdFormatKind kind, const std::string& unit, const AdInfo& ad) {
  if (kind == AdFormatKind::Rewarded) S().rewarded.OnAdLoadedEvent.Invoke(unit, ad);
  else S().interstitial.OnAdLoadedEvent.Invoke(unit, ad);
}

void RaiseLoadFailed(AdFormatKind kind, const std::string& unit, const AdErrorInfo& error) {
  if (kind == AdFormatKind::Rewarded) S().rewarded.OnAdLoadFailedEvent.Invoke(unit, error);
  else S().interstitial.OnAdLoadFailedEvent.Invoke(unit, error);
}

void RaiseDisplayFailed(AdFormatKind kind, const std::string& unit, const AdErrorInfo& error, const AdInfo& ad) {
  if (kind == AdFormatKind::Rewarded) S().rewarded.OnAdDisplayFailedEvent.Invoke(unit, error, ad);
  else S().interstitial.OnAdDisplayFailedEvent.Invoke(unit, error, ad);
}

AdInfo MakeAd(AdFormatKind kind, const std::string& unit) {
  AdInfo ad;
  ad.AdUnitIdentifier = unit;
  ad.AdFormat = FormatName(kind);
  ad.NetworkName = S().settings.networkName;
  ad.Revenue = S().settings.revenuePerImpression;
  return ad;
}

// Refusals and repeat answers go through Later(0), so the caller's handlers do not run inside its
// own call. An empty id is reported ahead of a lack of initialisation when both apply.
void Load(AdFormatKind kind, const std::string& unit) {
  S().onLoadRequested.Invoke(kind, unit);
  if (unit.empty() || !S().initialized) {
    AdErrorInfo error;
    error.code = unit.empty() ? AdErrorInfo::InvalidAdUnit : AdErrorInfo::NotInitialized;
    error.Message = unit.empty() ? "no ad unit id" : "the SDK is not initialised";
    Later(0, [kind, unit, error] { RaiseLoadFailed(kind, unit, error); });
    return;
  }
  Unit& u = S().units[Index(kind)][unit];
  // A unit marked Loading whose routine no longer runs falls through and starts a new load, rather
  // than waiting for an answer that would not come.
  if (u.status == Unit::Status::Loading && u.loading.IsRunning()) return;
  if (u.status == Unit::Status::Ready) {
    // The unit is looked up again a frame later, since its ad may have been shown in between. In
    // that case no loaded event is raised.
    Later(0, [kind, unit] {
      auto& units = S().units[Index(kind)];
      auto it = units.find(unit);
      if (it != units.end() && it->second.status == Unit::Status::Ready) RaiseLoaded(kind, unit, it->second.ad);
    });
    return;
  }
  u.status = Unit::Status::Loading;
  u.loading = Later(S().settings.loadLatencySeconds, [kind, unit] {
    Unit& done = S().units[Index(kind)][unit];
    if (Roll(S().settings.fillRate)) {
      // The status and ad are set before the event, so a handler can check readiness and show the
      // ad at once.
      done.status = Unit::Status::Ready;
      done.ad = MakeAd(kind, unit);
      RaiseLoaded(kind, unit, done.ad);
    } else {
      // Idle is set before the event so that a handler may retry at once: with Loading still set
      // and this routine still running, its request would be joined to the load that has just
      // failed.
      done.status = Unit::Status::Idle;
      RaiseLoadFailed(kind, unit, AdErrorInfo{AdErrorInfo::NoFill, "no fill"});
    }
  });
}

// Uses find rather than operator[], so asking about an unknown unit does not create an entry for
// it.
bool IsReady(AdFormatKind kind, const std::string& unit) {
  if (!S().initialized) return false;
  auto& units = S().units[Index(kind)];
  auto it = units.find(unit);
  return it != units.end() && it->second.status == Unit::Status::Ready;
}

// Both conditions count: an id whose routine has stopped does not block later shows.
bool ShowActive() { return S().show.id != 0 && S().show.run.IsRunning(); }

// Ends the video on screen and raises hidden.
void EndShow() {
  // The state is moved out and cleared before the event, so a hidden handler sees nothing showing
  // and can start the next ad. The new id also ends the waits in PlayVideo.
  ShowState ended = std::move(S().show);
  S().show = ShowState();
  if (GameObject* screen = ended.screen.Get()) Destroy(screen);
  if (ended.kind == AdFormatKind::Rewarded) S().rewarded.OnAdHiddenEvent.Invoke(ended.unit, ended.ad);
  else S().interstitial.OnAdHiddenEvent.Invoke(ended.unit, ended.ad);
}

// Handlers and waits can close the show, replace it or reset the network, so generation and id are
// checked again after each event or wait that has more work behind it. Both are needed: Reset
// restarts the show counter, so an id of 1 can occur again in a later generation.
Routine PlayVideo(uint64_t generation, uint64_t id) {
  co_await Wait::Frame();
  if (generation != S().generation || S().show.id != id) co_return;
  ShowState& show = S().show;
  show.displayed = true;
  show.startedAt = Time::unscaledTime;
  // Copies, because S().show may be cleared or replaced by the handlers while these values are
  // still in use.
  const AdFormatKind kind = show.kind;
  const std::string unit = show.unit;
  const AdInfo ad = show.ad;
  if (kind == AdFormatKind::Rewarded) S().rewarded.OnAdDisplayedEvent.Invoke(unit, ad);
  else S().interstitial.OnAdDisplayedEvent.Invoke(unit, ad);
  if (generation != S().generation || S().show.id != id) co_return;
  S().show.screen = AdVideoScreen::Open(kind == AdFormatKind::Rewarded);

  const double end = S().show.startedAt + S().show.length;
  // Wakes early when the show is closed; the check below then leaves without a reward.
  co_await Wait::Until([id, end] { return S().show.id != id || Time::unscaledTime >= end; });
  if (generation != S().generation || S().show.id != id) co_return;
  if (kind == AdFormatKind::Rewarded) {
    // Granted at the end of the video, while the ad is still on screen. With the default 15 s,
    // closing at 3 s earns nothing.
    S().rewarded.OnAdReceivedRewardEvent.Invoke(unit, AdReward{}, ad);
    if (generation != S().generation || S().show.id != id) co_return;
  }
  if (Application::isHeadless()) {
    EndShow();
    co_return;
  }
  // Keeps the routine alive until the ad is closed. ShowActive depends on it: returning here would
  // make CanCloseShowingAd false and leave the close button dead.
  co_await Wait::Until([id] { return S().show.id != id; });
}

// The checks run before the ad is touched, so one refused because another is on screen stays Ready
// for later.
void Show(AdFormatKind kind, const std::string& unit) {
  const auto fail = [kind, unit](int code, const char* message) {
    AdInfo ad = MakeAd(kind, unit);
    AdErrorInfo error{code, message};
    Later(0, [kind, unit, error, ad] { RaiseDisplayFailed(kind, unit, error, ad); });
  };
  if (!IsReady(kind, unit)) return fail(AdErrorInfo::NotReady, "no ad is ready");
  if (ShowActive()) return fail(AdErrorInfo::AlreadyShowing, "another ad is on screen");
  Unit& u = S().units[Index(kind)][unit];
  // The ad is used up before the display roll, so a failed display also needs a new load.
  u.status = Unit::Status::Idle;
  if (Roll(S().settings.displayFailureRate)) return fail(AdErrorInfo::DisplayFailed, "the ad failed to display");

  ShowState show;
  // Incremented before use, so the first id is 1 and never the 0 that means nothing shows.
  show.id = ++S().showCounter;
  show.kind = kind;
  show.unit = unit;
  show.ad = u.ad;
  show.length = kind == AdFormatKind::Rewarded ? S().settings.rewardedVideoSeconds
                                                : S().settings.interstitialVideoSeconds;
  S().show = std::move(show);
  S().show.run = Scheduler::Start(PlayVideo(S().generation, S().show.id), nullptr);
}

}  // namespace

void SimulatedAdNetwork::Configure(const AdNetworkSettings& settings) {
  // Throws before anything is stored, so bad settings leave the old ones and the random sequence
  // in force.
  settings.Validate();
  S().settings = settings;
  S().rng.InitState(settings.seed);
}

const AdNetworkSettings& SimulatedAdNetwork::Settings() { return S().settings; }

void SimulatedAdNetwork::SetSdkKey(const std::string& sdkKey) { S().sdkKey = sdkKey; }

void SimulatedAdNetwork::InitializeSdk() {
  if (S().sdkKey.empty()) Log::Error("ad network: no SDK key; no ads will load");
  // The key is read when the delay is over, so one set after this call but before then still
  // counts. The event is raised with a failure flag if there is none.
  Later(S().settings.initLatencySeconds, [] {
    S().initialized = !S().sdkKey.empty();
    SdkConfiguration configuration;
    configuration.IsSuccessfullyInitialized = S().initialized;
    S().onInitialized.Invoke(configuration);
  });
}

bool SimulatedAdNetwork::IsInitialized() { return S().initialized; }
AdEvent<const SdkConfiguration&>& SimulatedAdNetwork::OnSdkInitializedEvent() { return S().onInitialized; }
InterstitialCallbacks& SimulatedAdNetwork::Interstitial() { return S().interstitial; }
RewardedCallbacks& SimulatedAdNetwork::Rewarded() { return S().rewarded; }

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId) { Load(AdFormatKind::Interstitial, adUnitId); }
bool SimulatedAdNetwork::IsInterstitialReady(const std::string& adUnitId) {
  return IsReady(AdFormatKind::Interstitial, adUnitId);
}
void SimulatedAdNetwork::ShowInterstitial(const std::string& adUnitId) { Show(AdFormatKind::Interstitial, adUnitId); }
void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId) { Load(AdFormatKind::Rewarded, adUnitId); }
bool SimulatedAdNetwork::IsRewardedAdReady(const std::string& adUnitId) {
  return IsReady(AdFormatKind::Rewarded, adUnitId);
}
void SimulatedAdNetwork::ShowRewardedAd(const std::string& adUnitId) { Show(AdFormatKind::Rewarded, adUnitId); }

bool SimulatedAdNetwork::IsShowing() { return ShowActive(); }

double SimulatedAdNetwork::ShowingSecondsLeft() {
  const ShowState& show = S().show;
  if (!ShowActive()) return 0;
  if (!show.displayed) return show.length;
  return std::max(0.0, show.startedAt + show.length - Time::unscaledTime);
}

bool SimulatedAdNetwork::CanCloseShowingAd() {
  const ShowState& show = S().show;
  if (!ShowActive() || !show.displayed) return false;
  // The shorter of the two, so a 2 s video with a 3 s wait can be closed after 2 s.
  const double wait = std::min(S().settings.closeEarlyAfterSeconds, show.length);
  return Time::unscaledTime - show.startedAt >= wait;
}

bool SimulatedAdNetwork::CloseShowingAd() {
  if (!CanCloseShowingAd()) return false;
  EndShow();
  return true;
}

// A click leaves the video running, and the same ad can be clicked repeatedly.
bool SimulatedAdNetwork::ClickShowingAd() {
  if (!ShowActive() || !S().show.displayed) return false;
  const ShowState& show = S().show;
  if (show.kind == AdFormatKind::Rewarded) S().rewarded.OnAdClickedEvent.Invoke(show.unit, show.ad);
  else S().interstitial.OnAdClickedEvent.Invoke(show.unit, show.ad);
  return true;
}

AdEvent<AdFormatKind, const std::string&>& SimulatedAdNetwork::OnLoadRequested() { return S().onLoadRequested; }

// The screen is destroyed first because its only handle here goes with the old state, and no
// hidden event is raised. The generation is carried over and raised by one; starting again at 1
// could match work still waiting from before.
void SimulatedAdNetwork::Reset() {
  if (GameObject* screen = S().show.screen.Get()) Destroy(screen);
  const uint64_t generation = S().generation + 1;
  S() = State();
  S().generation = generation;
  S().rng.InitState(S().settings.seed);
}

}  // namespace Platform
