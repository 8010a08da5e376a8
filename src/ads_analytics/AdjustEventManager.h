// The game's attribution events: one operation per event, each sent by its key's token from
// the launcher's token table (no token: nothing is sent). Three seconds after it starts it
// also reports prize milestones and tutorial steps raised on the event bus.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/AdsType.h"
#include "basics/SceneSingleton.h"
#include "basics/GuideStep.h"
#include "platform/system/DateTime.h"
#include "basics/RewardType.h"

namespace BINGO {

class AdjustEventManager : public Module_Singleton::PersistentSingleton<AdjustEventManager> {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // The last game start (at first: when this manager was created).
  Platform::DateTime stageStartDateTime;

  // Sends the event of key `token` with the parameters in order.
  void AdjustEvent(const std::string& token, const Parameters& list = {});

  void SendOpenGameEvent();
  void SendCloseGameEvent();
  void SendAdEvent(const std::string& id, AdsType type);
  void SendNoAdEvent(const std::string& id, AdsType type);
  void SendStageStartEvent(const std::string& id);
  // `time` 0: the whole seconds since the last stage start.
  void SendStageEndEvent(const std::string& id, int next_stage_id, int time, int result);

  void SendTask100_1Event();
  void SendTask100_2Event();
  void SendTask100_3Event();
  void SendTask100_4Event();
  void SendTask150_1Event();
  void SendTask150_2Event();
  void SendTask150_3Event();
  void SendTask150_4Event();
  void SendTask250_1Event();
  void SendTask250_2Event();
  void SendTask250_3Event();
  void SendTask250_4Event();
  void SendTask500_1Event();
  void SendTask500_2Event();
  void SendTask500_3Event();
  void SendTask500_4Event();
  void SendTask1000_1Event();
  void SendTask1000_2Event();
  void SendTask1000_3Event();
  void SendTask1000_4Event();
  void SendTask2500_1Event();
  void SendTask2500_2Event();
  void SendTask2500_3Event();
  void SendTask2500_4Event();
  void SendTaskA500_1Event();
  void SendTaskA500_2Event();
  void SendTaskA500_3Event();
  void SendTaskA500_4Event();
  void SendTaskW500_1Event();
  void SendTaskW500_2Event();
  void SendTaskW500_3Event();
  void SendTaskW500_4Event();

  void SendGetGold10Event();
  void SendGetGold20Event();
  void SendGetGold50Event();
  void SendGetGold80Event();
  void SendGetGold100Event();
  void SendGetGold200Event();
  void SendGetGold500Event();
  void SendGetGold1000Event();
  void SendGetGold2000Event();

  // iPhone prize progress above 10, 20 or 30 pieces; each milestone once per installation.
  void SendRewardiPhone(RewardType type);
  // Cash or Gold purchases: "..._120" for exactly 120, "..._240" for any other count.
  void SendStoreBuyBingoCard(RewardType type, int count);
  void SendGuideEvent(GuideStep step);
  void SendRewardDailyDebris();
  void SendSelectCardPlay(int count);
  void SendUpWithdraw_Click();
  void SendUpWithdraw_OK();
  void SendUpPUZZLE_Click();
  void SendUpPUZZLE_OK();
  void SendUpTask_Click();
  void SendUpTask_OK();

  // Mode A's events, offered to code modules.
  void SendOpenApp_A();
  void SendCloseApp_A();
  void SendADEvent_A(const std::string& id, const std::string& type);
  void SendNoADEvent_A(const std::string& id, const std::string& type);
  void SendStage_start_A();
  void SendStage_end_A();
  void SendClickCash_A();
  void SendWheelSpin_A();
  void SendNotWheelSpin_A();
  void SendTriggerDownload_A();
  void SendSelDownload_A();

  // Seconds after Start before the bus listeners are registered.
  static constexpr double ListenDelaySeconds = 3;

  std::string_view TypeName() const override { return "AdjustEventManager"; }
  void Awake() override;
  void Start() override;

 private:
  Platform::Routine RegisterListenersLater();
};

}  // namespace BINGO
