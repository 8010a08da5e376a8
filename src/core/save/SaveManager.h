// The save store: the five player records, stored as JSON texts in the preferences, and the
// rules that hang on item counts and dates (feature unlocks, second game, daily reset).
// Every other part reads and changes the player's state through its static operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basics/Action.h"
#include "core/save/DownloadStateData.h"
#include "core/save/GuideData.h"
#include "core/save/ItemData.h"
#include "core/save/ItemData_Prize.h"
#include "core/save/RoundHistory.h"
#include "core/save/UserData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "platform/system/DateTime.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/PrefsRecovery.h"
#include "tables/Holdings.h"

namespace BINGO {

class SaveManager : public Platform::Behaviour {
 public:
  // Preference keys of the five records (settings of the store object).
  std::string saveUserPath = "save_user";
  std::string saveItemPath = "save_item";
  std::string savePrizePath = "save_Prize";
  std::string saveGuidePath = "save_GameA";
  std::string saveDownloadStatePath = "downloadStateData";
  // Beside the five records, in the same save: the last rounds for their check.
  std::string saveRoundsPath = "save_rounds";

  // Notification lists; listeners run synchronously inside the change.
  static inline std::vector<Action<int>> OnVideoEnd;
  static inline std::vector<Action<>> OnSignDaily;
  static inline std::vector<Action<>> OnTaskPlayBingo;
  static inline std::vector<Action<RewardType>> onItemChanged;
  static inline std::vector<Action<GuideStep>> onGuideShownChanged;
  // Called with the new setting after IsSoundOn / IsMusicOn is written (the audio manager
  // mutes or unmutes on it).
  static inline std::vector<Action<bool>> onSoundSettingChanged;
  static inline std::vector<Action<bool>> onMusicSettingChanged;

  // One save of the five records: Writing just before they are committed (the live records
  // are what is written), then Saved or Failed.
  struct SaveEvent {
    enum class Phase { Writing, Saved, Failed };
    Phase phase = Phase::Writing;
    int64_t number = 0;   // counts the saves of this data folder, from 1
    std::string reasons;  // what asked for it: "grant, round end", "focus loss"
    std::string problem;  // Failed: what the player is told
  };
  static inline std::vector<Action<const SaveEvent&>> onSave;

  // The live store, or null.
  static SaveManager* Instance() { return instance_.Get(); }

  // Records (live objects; changes are saved with the rest).
  static UserData& GetUserData();
  static ItemData& GetItemData();
  static ItemData_Prize& GetItemData_prize();
  static GuideData& GetGuideData();
  static DownloadStateData& GetDownloadStateData();
  static RoundHistory& GetRoundHistory();

  // Items. T is int or float.
  template <class T>
  static T GetItem(RewardType type);
  template <class T>
  static void UpdateItem(RewardType type, T count);
  template <class T>
  static void UpdateStrParm(std::string& item, T count);
  static float GetIPhone14();
  // The live holdings, as the tables' lookups by balance read them.
  static BINGO::Holdings Holdings();
  static void AddItemChangedEvent(Action<RewardType> listener);
  static void RemoveItemChangedEvent(const Action<RewardType>& listener);
  static void ResetAllItem();

  // Player record.
  static Platform::DateTime FirstTimeStartGame();
  static Platform::DateTime LastLoginTimeTicks();
  static int LoginTimes();
  static void UpdateLoginTimes(int count);
  static std::optional<std::string> NewBingoCardLeftTime();
  static void SetNewBingoCardLeftTime(std::optional<std::string> text);
  static bool isAcceptTermOfUs();
  static void SetAcceptTermOfUs(bool accepted);
  static int RefreshPrizeCount();
  static void SetRefreshPrizeCount(int count);
  static int64_t PrizeTenDayTimeTicks();
  static void UpdatePrizeTenDayTimeTicks(int64_t ticks);
  static int SignDay();
  static void SetSignDay(int day);
  static bool IsSignToDay();
  static void SetIsSignToDay(bool signedToday);
  static int CashWay();
  static void SetCashWay(int way);
  static std::vector<CashTaskData>& cashTaskDatas();
  static std::string UserName();
  static void SetUserName(std::string name);
  static int ScratchTime();
  static void UpdateScratchTime(int count);
  static int DailyPlayBingoTimes();
  static std::vector<DailyTaskData>& DailyTaskDatas();
  static std::vector<WaitCashData>& WaitCashDatas();
  static bool IsCashBubbleExtraBonusAvailable();
  static void SetCashBubbleExtraBonusAvailable(bool available);
  static bool IsFirstGetFlyReward();
  static void SetFirstGetFlyReward(bool value);
  static bool IsFirstGetBoxReward();
  static void SetFirstGetBoxReward(bool value);
  static bool IsFirstGetTaskReward();
  static void SetFirstGetTaskReward(bool value);
  static bool IsNormalWheelFirstReward();
  static void SetNormalWheelFirstReward(bool value);
  static bool IsCashWheelFirstReward();
  static bool SetCashWheelFirstReward(bool value);
  static int BingoGameTimes();
  static void UpdateBingoGameTimes(int count);
  static int BingoSlotTimes();
  static void UpdateSlotTimes(int count);
  static bool IsFristSpinPrize();
  static bool SetIsFristSpinPrize(bool value);
  static bool IsNormalWheelFreeSpinAvailable();
  static void UpdateIsNormalWheelFreeSpinAvailable(bool value);
  static bool IsCashWheelFreeSpinAvailable();
  static bool UpdateCashWheelFreeSpinAvailable(bool value);
  // The gold milestone flags: 10, 20, 50, 80, 100, 200, 500, 1000, 2000; false for others.
  static bool IsGetGold(int milestone);
  static void SetGetGold(int milestone, bool sent);

  // Shared settings ("IsSoundOn_A", "IsMusicOn_A", "isVibrationOn_A"; 1 = on).
  static bool IsSoundOn();
  static void SetSoundOn(bool on);
  static bool IsMusicOn();
  static void SetMusicOn(bool on);
  static bool isVibrationOn();
  static void SetVibrationOn(bool on);

  // Player-record rules.
  static void UpdateVideoTimes(int count);
  static void SubscribeVideoEvent(Action<int> listener);
  static void UnsubscribeVideoEvent(const Action<int>& listener);
  static void AddSignDay();
  static void AddSignDailyEvent(Action<> listener);
  static void RemoveSignDailyEvent(const Action<>& listener);
  static void UpdateCashTask(const CashTaskData& data);
  static int GetCurCanCashMinCount();
  static void UpdateBingoSlotTimes(int count);
  static void UpdateCashOutWatchADTimes(int count);
  static void UpdateDailyPlayBingoTimes(int count);
  static bool TaskIsNeedShowTip();
  static void UpdateDailyTaskOpen(int index);
  static void TaskAddChangedEvent(Action<> listener);
  static void TaskRemoveChangedEvent(const Action<>& listener);
  static void UpdateCashHadShow(RewardType type, int cashCount);

  // Prize state.
  static std::vector<ItemData_Prize::Jackpot>& RealJackpotData();
  static void SetRealJackpotData(std::vector<ItemData_Prize::Jackpot> list);
  static std::vector<ItemData_Prize::Jackpot>& RealBubbleData();
  static void SetRealBubbleData(std::vector<ItemData_Prize::Jackpot> list);
  static std::vector<ItemData_Prize::Jackpot>& DaliyPrizeData();
  static void SetDaliyPrizeData(std::vector<ItemData_Prize::Jackpot> list);

  // Tutorial.
  static bool IsGuideShown(GuideStep step);
  static void SetGuideShown(GuideStep step, bool shown);
  static void AddGuideShownChangedEvent(Action<GuideStep> listener);
  static GuideStep GetGameGuideStep();
  static void UpdateGameGuideStep(GuideStep step);
  static void ResetGuide();

  // Feature flags.
  static bool IsPrize();
  static void SetIsPrize(bool value);
  static bool IsCashout();
  static void SetIsCashout(bool value);
  static bool IsSecondGame();
  static void SetIsSecondGame(bool value);
  static bool IsPrizeDownload();
  static void SetIsPrizeDownload(bool value);
  static bool IsCashoutDownload();
  static void SetIsCashoutDownload(bool value);
  static bool IsShopDownload();
  static void SetIsShopDownload(bool value);
  static bool IsTaskDownload();
  static void SetIsTaskDownload(bool value);
  static bool UpdateIsSecondGameState();
  static bool UpdatePrizeDownloadState();
  static bool UpdateCashoutDownloadState();
  static bool UpdateShopDownloadState();
  static bool UpdateTaskDownloadState();

  // Whole store: Save writes the five records in one transaction (all land or none) and
  // throws Platform::PrefsError when they cannot land.
  static void Save();
  static void CleanAllData();
  // Asks for a save at the end of this frame (of the next one outside a frame): the moments
  // after which losing progress would hurt. The requests of one frame make one save. A save
  // that fails is shown to the player once and tried again at the next checkpoint.
  static void Checkpoint(std::string_view reason);
  // What the player was told about the last save that failed; empty once a save landed.
  static std::string SaveProblem();
  // The number of the last save that landed (0 before the first).
  static int64_t SaveNumber();

  // The first-frame steps, also callable on their own.
  void InitWaitCash();
  void DailyCheck();

  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  std::string_view TypeName() const override { return "SaveManager"; }

 private:
  static SaveManager& Live();
  void LoadAll();
  void WriteAll() const;
  void NotifyItemChanged(RewardType type);
  // Saving (SaveCheckpoints.cpp).
  void WriteSave(const std::string& reasons);
  bool SaveReporting(const std::string& reasons);
  void ReportSaveFailure(const std::string& problem, const std::string& detail, const std::string& reasons);
  void ReadStamp();
  void TellAboutOpening();
  static void FlushCheckpoint();

  UserData user_;
  ItemData item_;
  ItemData_Prize prize_;
  GuideData guide_;
  DownloadStateData downloadState_;
  RoundHistory rounds_;

  std::vector<std::string> pendingReasons_;  // checkpoints asked for in this frame
  int64_t saveNumber_ = 0;
  std::string savedAt_;      // when that save landed (the platform's date-time text)
  std::string saveProblem_;  // set while saves fail
  std::optional<Platform::PrefsError> loadError_;  // the defaults of missing records could not be written
  std::optional<Platform::PrefsOpening> opening_;  // what opening the preferences found
  int flushSystem_ = 0;

  static inline Platform::Ptr<SaveManager> instance_;
  // The notification lists start empty again on Application::Reset().
  static void ResetStatics() {
    OnVideoEnd.clear();
    OnSignDaily.clear();
    OnTaskPlayBingo.clear();
    onItemChanged.clear();
    onGuideShownChanged.clear();
    onSoundSettingChanged.clear();
    onMusicSettingChanged.clear();
    onSave.clear();
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO

namespace BINGO {

template <>
float SaveManager::GetItem<float>(RewardType type);
template <>
int SaveManager::GetItem<int>(RewardType type);
template <>
void SaveManager::UpdateStrParm<float>(std::string& item, float count);
template <>
void SaveManager::UpdateStrParm<int>(std::string& item, int count);
extern template void SaveManager::UpdateItem<int>(RewardType, int);
extern template void SaveManager::UpdateItem<float>(RewardType, float);

}  // namespace BINGO
