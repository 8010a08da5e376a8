/*
 * Turns game happenings into attribution events: each Send method picks a key and, where needed,
 * parameters, and passes them to AdjustEvent, which looks up the key's token and gives the event
 * to Rez2AdjustManager. Most events come from direct calls; prize and guide changes can also
 * arrive over EventManager, once the coroutine begun in Start has registered the listeners. The
 * stage methods share stageStartDateTime, so a stage start should come before its stage end. The
 * iPhone milestones also keep a marker in PlayerPrefs, which outlasts the run.
 */
#include "ads_analytics/AdjustEventManager.h"

#include <any>
#include <cstdlib>
#include <limits>

#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/ads/Rez2AdjustManager.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"

namespace BINGO {
namespace {

// Parameters holds text only, so numbers and enum values are sent as decimal digits.
std::string Decimal(int value) { return std::to_string(value); }

// Reads a bus argument that was raised as the enum or as its number.
template <class Enum>
bool TakeEnum(const std::any& value, Enum& out) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the next
  // form can be tried. The match is exact: a value raised as another integer type, such as long,
  // is not taken.
  if (const Enum* e = std::any_cast<Enum>(&value)) {
    out = *e;
    return true;
  }
  // The number is cast without a range check, so the receiving method has to cope with values that
  // name no enumerator. Both listeners do: they ignore what they don't list.
  if (const int* i = std::any_cast<int>(&value)) {
    out = static_cast<Enum>(*i);
    return true;
  }
  // The output is left as it was, and the listeners then skip the event.
  return false;
}

}  // namespace

// A stage end sent before any stage start measures from this moment instead of from a default
// DateTime.
void AdjustEventManager::Awake() {
  stageStartDateTime = Platform::Clock::Now();
  PersistentSingleton::Awake();
}

// Without the instance check, a second copy of the manager would register its own listeners and
// report the same bus event again.
void AdjustEventManager::Start() {
  if (!IsInstance()) return;
  StartCoroutine(RegisterListenersLater());
}

// Only the bus events depend on this wait; the Send methods can be called directly before it ends.
// The listeners hold a plain pointer to this manager, so they must not run after it is gone.
Platform::Routine AdjustEventManager::RegisterListenersLater() {
  co_await Platform::Wait::Seconds(ListenDelaySeconds);
  EventManager::AddEventListener("SendRewardiPhone", EventManager::Action1([this](std::any value) {
    RewardType type{};
    if (TakeEnum(value, type)) SendRewardiPhone(type);
  }), *this);
  EventManager::AddEventListener("AddGuideShownChangedEvent", EventManager::Action1([this](std::any value) {
    GuideStep step{};
    if (TakeEnum(value, step)) SendGuideEvent(step);
  }), *this);
}

// Despite its name, the token parameter is the key to look up, and the value found is what
// Rez2AdjustManager receives. An empty result drops the event without a log entry, so a mistyped
// key shows up only as a missing event.
void AdjustEventManager::AdjustEvent(const std::string& token, const Parameters& list) {
  const std::string value = Rez2::Rez2ConfigTool::GetSDKTokenConfig2Key(token);
  if (!value.empty()) Rez2::Rez2AdjustManager::Instance().PutEvent(value, list);
}

void AdjustEventManager::SendOpenGameEvent() { AdjustEvent("open"); }
void AdjustEventManager::SendCloseGameEvent() { AdjustEvent("close"); }

// The ad type travels as its number, so a rewarded video (RV) is sent as "1" and an interstitial
// (IV) as "0". Changing the values in AdsType would change what is reported.
void AdjustEventManager::SendAdEvent(const std::string& id, AdsType type) {
  AdjustEvent("ad", {{"id", id}, {"type", Decimal(static_cast<int>(type))}});
}

void AdjustEventManager::SendNoAdEvent(const std::string& id, AdsType type) {
  AdjustEvent("noad", {{"id", id}, {"type", Decimal(static_cast<int>(type))}});
}

// The start time is taken even when the event has no token, since SendStageEndEvent needs it
// either way.
void AdjustEventManager::SendStageStartEvent(const std::string& id) {
  stageStartDateTime = Platform::Clock::Now();
  AdjustEvent("stage_start", {{"id", id}});
}

// A nonzero time is sent unchanged, negative values included. Zero means the caller has not
// measured, so a stage that really took zero seconds is also timed from the stored start.
void AdjustEventManager::SendStageEndEvent(const std::string& id, int next_stage_id, int time, int result) {
  int64_t sent = time;
  if (time == 0) {
    const int64_t ticks = (Platform::Clock::Now() - stageStartDateTime).Ticks();
    // Integer division drops the part second: 90.9 seconds are sent as 90. The absolute value
    // covers a clock set back during the stage, so a difference of -5 seconds is sent as 5.
    sent = std::llabs(ticks / Platform::TimeSpan::TicksPerSecond);
    // The count is worked out in 64 bits and capped here, so the reported time still fits an int
    // after a very long gap or a large clock change.
    if (sent > std::numeric_limits<int>::max()) sent = std::numeric_limits<int>::max();
  }
  AdjustEvent("stage_end", {{"id", id},
                            {"next_stage_id", Decimal(next_stage_id)},
                            {"time", std::to_string(sent)},
                            {"result", Decimal(result)}});
}

// The task events have no parameters and no memory: every call is passed on, so the caller decides
// when a step counts as reached.
void AdjustEventManager::SendTask100_1Event() { AdjustEvent("task100_1"); }
void AdjustEventManager::SendTask100_2Event() { AdjustEvent("task100_2"); }
void AdjustEventManager::SendTask100_3Event() { AdjustEvent("task100_3"); }
void AdjustEventManager::SendTask100_4Event() { AdjustEvent("task100_4"); }
void AdjustEventManager::SendTask150_1Event() { AdjustEvent("task150_1"); }
void AdjustEventManager::SendTask150_2Event() { AdjustEvent("task150_2"); }
void AdjustEventManager::SendTask150_3Event() { AdjustEvent("task150_3"); }
void AdjustEventManager::SendTask150_4Event() { AdjustEvent("task150_4"); }
void AdjustEventManager::SendTask250_1Event() { AdjustEvent("task250_1"); }
void AdjustEventManager::SendTask250_2Event() { AdjustEvent("task250_2"); }
void AdjustEventManager::SendTask250_3Event() { AdjustEvent("task250_3"); }
void AdjustEventManager::SendTask250_4Event() { AdjustEvent("task250_4"); }
void AdjustEventManager::SendTask500_1Event() { AdjustEvent("task500_1"); }
void AdjustEventManager::SendTask500_2Event() { AdjustEvent("task500_2"); }
void AdjustEventManager::SendTask500_3Event() { AdjustEvent("task500_3"); }
void AdjustEventManager::SendTask500_4Event() { AdjustEvent("task500_4"); }
void AdjustEventManager::SendTask1000_1Event() { AdjustEvent("task1000_1"); }
void AdjustEventManager::SendTask1000_2Event() { AdjustEvent("task1000_2"); }
void AdjustEventManager::SendTask1000_3Event() { AdjustEvent("task1000_3"); }
void AdjustEventManager::SendTask1000_4Event() { AdjustEvent("task1000_4"); }
void AdjustEventManager::SendTask2500_1Event() { AdjustEvent("task2500_1"); }
void AdjustEventManager::SendTask2500_2Event() { AdjustEvent("task2500_2"); }
void AdjustEventManager::SendTask2500_3Event() { AdjustEvent("task2500_3"); }
void AdjustEventManager::SendTask2500_4Event() { AdjustEvent("task2500_4"); }
// The keys of the A and W tasks leave out the 500 that the method names carry.
void AdjustEventManager::SendTaskA500_1Event() { AdjustEvent("A_task_1"); }
void AdjustEventManager::SendTaskA500_2Event() { AdjustEvent("A_task_2"); }
void AdjustEventManager::SendTaskA500_3Event() { AdjustEvent("A_task_3"); }
void AdjustEventManager::SendTaskA500_4Event() { AdjustEvent("A_task_4"); }
void AdjustEventManager::SendTaskW500_1Event() { AdjustEvent("W_task_1"); }
void AdjustEventManager::SendTaskW500_2Event() { AdjustEvent("W_task_2"); }
void AdjustEventManager::SendTaskW500_3Event() { AdjustEvent("W_task_3"); }
void AdjustEventManager::SendTaskW500_4Event() { AdjustEvent("W_task_4"); }

// Unlike the iPhone milestones, the gold events store no marker here, so calling one twice passes
// it on twice.
void AdjustEventManager::SendGetGold10Event() { AdjustEvent("GOLD_10"); }
void AdjustEventManager::SendGetGold20Event() { AdjustEvent("GOLD_20"); }
void AdjustEventManager::SendGetGold50Event() { AdjustEvent("GOLD_50"); }
void AdjustEventManager::SendGetGold80Event() { AdjustEvent("GOLD_80"); }
void AdjustEventManager::SendGetGold100Event() { AdjustEvent("GOLD_100"); }
void AdjustEventManager::SendGetGold200Event() { AdjustEvent("GOLD_200"); }
void AdjustEventManager::SendGetGold500Event() { AdjustEvent("GOLD_500"); }
void AdjustEventManager::SendGetGold1000Event() { AdjustEvent("GOLD_1000"); }
void AdjustEventManager::SendGetGold2000Event() { AdjustEvent("GOLD_2000"); }

// Runs on each prize change but acts only on iPhone14. The key serves both as the event's key and
// as the name of its marker in PlayerPrefs.
void AdjustEventManager::SendRewardiPhone(RewardType type) {
  if (type != RewardType::iPhone14) return;
  const char* key = nullptr;
  try {
    const float progress = SaveManager::GetIPhone14();
    // The highest milestone passed wins and the limits are exclusive: 25 gives iPhone_20, exactly
    // 30 still gives iPhone_20, and 10 gives nothing. Progress that jumps from 5 to 25 reports
    // iPhone_20 alone.
    key = progress > 30 ? "iPhone_30" : progress > 20 ? "iPhone_20" : progress > 10 ? "iPhone_10" : nullptr;
    if (!key || Platform::PlayerPrefs::GetInt(key) != 0) return;
    // The marker is written before the event is sent, so a failed write stops the event. It is
    // also set when the key has no token, and the milestone then stays silent in later runs.
    Platform::PlayerPrefs::SetInt(key, 1);
  } catch (const std::exception& e) {
    // Without the stored marker the milestone could be sent again on every change.
    Platform::Log::Error("AdjustEventManager: iPhone milestone not sent: {}", e.what());
    return;
  }
  AdjustEvent(key);
}

// Other reward types send nothing. For example, Cash with 120 gives cashbuy_120, and Gold with 60
// gives goldbuy_240.
void AdjustEventManager::SendStoreBuyBingoCard(RewardType type, int count) {
  std::string key;
  if (type == RewardType::Cash) key = "cashbuy_";
  else if (type == RewardType::Gold) key = "goldbuy_";
  else return;
  AdjustEvent(key + (count == 120 ? "120" : "240"));
}

// The guide numbers come from this switch, not from the values of GuideStep, so reordering the
// enum leaves them unchanged. Steps not listed here are dropped.
void AdjustEventManager::SendGuideEvent(GuideStep step) {
  const char* key = nullptr;
  switch (step) {
    case GuideStep::Step_ClickCashBar: key = "guide_1"; break;
    case GuideStep::Step_ClickGoldBar: key = "guide_2"; break;
    case GuideStep::Step_RewardBingoSlotCash_30: key = "guide_3"; break;
    case GuideStep::Step_ShowGameScratchGuide: key = "guide_4"; break;
    case GuideStep::Step_ShowPuzzleGuide: key = "guide_5"; break;
    case GuideStep::Step_ShowGamePropGuide: key = "guide_6"; break;
    case GuideStep::Step_ShowGameBoxGuide: key = "guide_7"; break;
    default: return;
  }
  AdjustEvent(key);
}

void AdjustEventManager::SendRewardDailyDebris() { AdjustEvent("Daily_reward"); }

// Any count other than 1 or 2 is reported as 4card, so a count of 3 or 0 is too.
void AdjustEventManager::SendSelectCardPlay(int count) {
  AdjustEvent(count == 1 ? "1card" : count == 2 ? "2card" : "4card");
}

void AdjustEventManager::SendUpWithdraw_Click() { AdjustEvent("upWithdraw_Click"); }
void AdjustEventManager::SendUpWithdraw_OK() { AdjustEvent("upWithdraw_OK"); }
void AdjustEventManager::SendUpPUZZLE_Click() { AdjustEvent("upPUZZLE_Click"); }
void AdjustEventManager::SendUpPUZZLE_OK() { AdjustEvent("upPUZZLE_OK"); }
void AdjustEventManager::SendUpTask_Click() { AdjustEvent("upTask_Click"); }
void AdjustEventManager::SendUpTask_OK() { AdjustEvent("upTask_OK"); }

void AdjustEventManager::SendOpenApp_A() { AdjustEvent("A_OpenApp"); }
void AdjustEventManager::SendCloseApp_A() { AdjustEvent("A_CloseApp"); }
// Here the ad type is the caller's own text, sent as it is, whereas SendAdEvent sends the number
// of an AdsType.
void AdjustEventManager::SendADEvent_A(const std::string& id, const std::string& type) {
  AdjustEvent("A_ADS", {{"id", id}, {"type", type}});
}
void AdjustEventManager::SendNoADEvent_A(const std::string& id, const std::string& type) {
  AdjustEvent("A_NoADS", {{"id", id}, {"type", type}});
}
// The stage events of this group leave stageStartDateTime alone, so they don't affect the time
// that SendStageEndEvent works out.
void AdjustEventManager::SendStage_start_A() { AdjustEvent("A_Stage_start_TOKEN"); }
void AdjustEventManager::SendStage_end_A() { AdjustEvent("A_Stage_end_TOKE"); }
void AdjustEventManager::SendClickCash_A() { AdjustEvent("A_ClickCash"); }
void AdjustEventManager::SendWheelSpin_A() { AdjustEvent("A_WheelSpin"); }
void AdjustEventManager::SendNotWheelSpin_A() { AdjustEvent("A_NotWheelSpin"); }
void AdjustEventManager::SendTriggerDownload_A() { AdjustEvent("A_TriggerDownload"); }
void AdjustEventManager::SendSelDownload_A() { AdjustEvent("A_SelDownload"); }

}  // namespace BINGO
