/*
 * Keeps the player's progress as live records in one persistent store object: Awake loads them
 * from the preferences, Start runs the day check, and static operations read and change them
 * through Live(). A change lands in memory first; a change worth protecting also calls Checkpoint,
 * which only asks for a save, and the system registered in Awake does the writing late in the
 * frame. Listeners and global events fire synchronously inside the change, so they can read the
 * new values and add their own changes to the same save. Sound, music and vibration differ, as
 * their getters read separate preference keys.
 */
#include "core/save/SaveManager.h"

#include "core/save/SaveLinks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/save/PrizePieces.h"
#include "core/save/RecordStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "tables/ConfigManager.h"

namespace BINGO {
namespace {

// Walks a copy of the list, so a listener may add or remove listeners, itself included, without
// invalidating the loop. A listener removed during the round is therefore still called in that
// round, and one added waits for the next. Empty entries are skipped.
template <class... A>
void Notify(const std::vector<Action<A...>>& listeners, A... args) {
  const auto copy = listeners;
  for (const auto& listener : copy)
    if (listener) listener(args...);
}

// Removes at most one entry, the most recently added match: with A, B, A registered, removing A
// leaves A, B. A listener added twice must be removed twice, and removing an unknown one does
// nothing.
template <class L>
void RemoveLast(std::vector<L>& listeners, const L& listener) {
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    if (*it == listener) {
      // A reverse iterator's base() points one element past the one it refers to, so the step with
      // next comes first to make erase hit the match itself. Returning at once matters, as the
      // erase invalidates the iterators.
      listeners.erase(std::next(it).base());
      return;
    }
  }
}

// Stored ticks may hold any 64-bit number, so a value outside the DateTime range becomes the
// earliest date instead of reaching the constructor. DailyCheck then sees such a login as long
// past and starts a new day.
Platform::DateTime FromTicks(int64_t ticks) {
  if (ticks < Platform::DateTime::MinTicks || ticks > Platform::DateTime::MaxTicks)
    return Platform::DateTime::MinValue();
  return Platform::DateTime(ticks);
}

// The reason of a checkpoint for a reward that can be taken once (a day).
constexpr const char* kOnceReward = "once-only reward";

// Sets a flag; a change is a checkpoint, so that a flag guarding what can be taken once is
// stored no later than what it guards.
bool Changed(bool& flag, bool value, const char* reason) {
  // Asking for the save before the assignment is fine because the write comes later and takes the
  // live record, which by then holds the new value. Setting a flag to the value it already has
  // asks for no save.
  if (flag != value) SaveManager::Checkpoint(reason);
  return flag = value;
}

// Adds in 64 bits and holds the result at the end of the int range: 2147483647 plus 1 stays
// 2147483647 instead of wrapping to a negative count. The 64-bit sum itself must not overflow,
// which is why UpdateItem bounds what it passes in.
int AddSaturated(int value, int64_t add) {
  const int64_t sum = static_cast<int64_t>(value) + add;
  if (sum > INT_MAX || sum < INT_MIN) {
    Platform::Log::Warn("save store: an item count leaves the 32-bit range and is held at its end");
    return sum > INT_MAX ? INT_MAX : INT_MIN;
  }
  return static_cast<int>(sum);
}

}  // namespace

// ---- Life of the store ----

SaveManager& SaveManager::Live() {
  // Operations that go through here need the store to exist, so calls before Awake or after
  // OnDestroy throw. Code that may run at those times has to check Instance() first.
  SaveManager* store = instance_.Get();
  if (!store) throw std::logic_error("SaveManager: the save store does not exist");
  return *store;
}

void SaveManager::Fields(Platform::FieldVisitor& v) {
  v.Field("saveUserPath", saveUserPath);
  v.Field("saveItemPath", saveItemPath);
  v.Field("savePrizePath", savePrizePath);
  v.Field("saveGuidePath", saveGuidePath);
  v.Field("saveDownloadStatePath", saveDownloadStatePath);
  v.Field("saveRoundsPath", saveRoundsPath);
}

// The first store to wake becomes the single instance and outlives scene changes. A later one asks
// for its own destruction and returns before loading, so it neither reads records nor registers a
// second flush.
void SaveManager::Awake() {
  if (instance_.IsAlive() && instance_.Get() != this) {
    Platform::Destroy(gameObject());
    return;
  }
  instance_ = this;
  Platform::DontDestroyOnLoad(gameObject());
  opening_ = Platform::PrefsRecovery::TakeOpening();
  LoadAll();
  // Last in the frame, so that a checkpoint holds everything its frame changed.
  flushSystem_ = Platform::Application::AddSystem(Platform::FramePhase::Render, [] { FlushCheckpoint(); }, INT_MAX);
}

void SaveManager::Start() {
  // A rejected duplicate can still get this call, and the same test in OnDestroy keeps it from
  // clearing the real store's instance_ or flush system. Past this point instance_ is set, so the
  // SaveLinks hooks that DailyCheck runs can use the static operations.
  if (instance_.Get() != this) return;
  TellAboutOpening();
  InitWaitCash();
  DailyCheck();
}

void SaveManager::OnDestroy() {
  if (instance_.Get() != this) return;
  Platform::Application::RemoveSystem(flushSystem_);
  // Checkpoints still waiting would be lost with the object, so they are flushed here. This has to
  // come before instance_ is cleared, because FlushCheckpoint is static and is given no store to
  // work on.
  if (!pendingReasons_.empty() && Platform::PlayerPrefs::IsOpen()) FlushCheckpoint();
  instance_ = nullptr;
}

// Fills the records under one transaction, so that defaults written for missing records land
// together. A failure to open, write or commit is kept in loadError_ rather than thrown, and the
// game goes on with what is in memory.
void SaveManager::LoadAll() {
  std::optional<Platform::PrefsTransaction> tx;
  try {
    tx.emplace();
  } catch (const Platform::PrefsError& e) {
    loadError_ = e;
  }
  // A store that cannot be written (read-only, full) still reads what it holds; the records
  // it lacks start from their defaults in memory.
  const auto load = [this](const std::string& key, auto& record) {
    // A record that loads is left as read. One that does not gets its defaults, which are stored
    // at once unless an earlier error has already shown that writing fails; after the first error
    // the remaining records are still loaded, but no more defaults are written.
    if (RecordStore::Load(key, record)) return;
    record.InitData();
    if (loadError_) return;
    try {
      RecordStore::Store(key, record);
    } catch (const Platform::PrefsError& e) {
      loadError_ = e;
    }
  };
  load(saveUserPath, user_);
  load(saveItemPath, item_);
  load(savePrizePath, prize_);
  load(saveGuidePath, guide_);
  load(saveDownloadStatePath, downloadState_);
  load(saveRoundsPath, rounds_);
  ReadStamp();
  // After an error the transaction is left uncommitted, so a partial set of defaults is not put in
  // place.
  if (!tx || loadError_) return;
  try {
    tx->Commit();
  } catch (const Platform::PrefsError& e) {
    loadError_ = e;
  }
}

// Only hands the records to RecordStore; it opens no transaction, so the caller must hold one if
// they are to land all or none. A new record has to be added here, in LoadAll and in CleanAllData
// alike.
void SaveManager::WriteAll() const {
  RecordStore::Store(saveUserPath, user_);
  RecordStore::Store(saveItemPath, item_);
  RecordStore::Store(savePrizePath, prize_);
  RecordStore::Store(saveGuidePath, guide_);
  RecordStore::Store(saveDownloadStatePath, downloadState_);
  RecordStore::Store(saveRoundsPath, rounds_);
}

// Resets the records in memory only. The preferences keep the old texts until a later save, and
// neither listeners nor events are told.
void SaveManager::CleanAllData() {
  SaveManager& store = Live();
  store.user_.InitData();
  store.item_.InitData();
  store.prize_.InitData();
  store.guide_.InitData();
  store.downloadState_.InitData();
  store.rounds_.InitData();
}

// ---- Records ----

UserData& SaveManager::GetUserData() { return Live().user_; }
// These return references into the store, so edits take effect at once but ask for no save by
// themselves. A caller that needs the change kept soon must call Checkpoint, and must not hold the
// reference beyond the store's life.
ItemData& SaveManager::GetItemData() { return Live().item_; }
ItemData_Prize& SaveManager::GetItemData_prize() { return Live().prize_; }
GuideData& SaveManager::GetGuideData() { return Live().guide_; }
RoundHistory& SaveManager::GetRoundHistory() { return Live().rounds_; }
DownloadStateData& SaveManager::GetDownloadStateData() { return Live().downloadState_; }

// ---- Items ----

template <>
float SaveManager::GetItem<float>(RewardType type) {
  // A type is either a whole count in ItemData or a piece amount kept as text in realReward. The
  // count is looked up first, and a type found in neither reads as 0.
  ItemData& items = Live().item_;
  if (int* count = items.Count(type)) return static_cast<float>(*count);
  if (std::string* pieces = items.realReward.Pieces(type)) return PrizePieces::Parse(*pieces);
  return 0;
}

template <>
int SaveManager::GetItem<int>(RewardType type) {
  ItemData& items = Live().item_;
  // Whole counts are returned exactly (a float would round counts above 2^24).
  if (int* count = items.Count(type)) return *count;
  // Piece amounts round up, so 2.1 pieces read as 3 here and as 2.1 through the float version. Use
  // the float version wherever a fraction matters.
  if (std::string* pieces = items.realReward.Pieces(type))
    return static_cast<int>(std::ceil(PrizePieces::Parse(*pieces)));
  return 0;
}

// The amount lives as text, so each change parses it, adds and formats it again through
// PrizePieces. Both directions should stay with that helper so that the text remains readable to
// GetItem.
template <>
void SaveManager::UpdateStrParm<float>(std::string& item, float count) {
  item = PrizePieces::Text(PrizePieces::Parse(item) + count);
}

template <>
void SaveManager::UpdateStrParm<int>(std::string& item, int count) {
  UpdateStrParm<float>(item, static_cast<float>(count));
}

// Adds count, which may be negative, to whichever form the type is held in. The record changes
// first, then the save request, the unlocks and the notifications follow, so listeners see the new
// balance and any unlocked flag. A type held in neither form changes nothing, yet is still
// announced.
template <class T>
void SaveManager::UpdateItem(RewardType type, T count) {
  SaveManager& store = Live();
  ItemData& items = store.item_;
  if (int* field = items.Count(type)) {
    int64_t add = 0;
    if constexpr (std::is_same_v<T, int>) {
      add = count;
    } else {
      // Whole counts take the floor, so 2.9 adds 2 and -0.5 takes away 1. Infinity and NaN add 0,
      // and the clamp to 4e18 keeps both the cast and the later 64-bit sum in range, since
      // converting an out-of-range double is undefined.
      const double floored = std::floor(static_cast<double>(count));
      add = std::isfinite(floored) ? static_cast<int64_t>(std::clamp(floored, -4e18, 4e18)) : 0;
    }
    *field = AddSaturated(*field, add);
  } else if (std::string* pieces = items.realReward.Pieces(type)) {
    UpdateStrParm(*pieces, count);
  }
  // Only gains ask for a save here; a deduction is written with whatever save comes next.
  if (count > 0) Checkpoint("grant");

  // Each unlock happens once: the flag is set when the balance first reaches its threshold and
  // stays set if cash is spent later. The flag is set before the event goes out, so a handler that
  // changes cash again does not trigger the same unlock twice.
  if (type == RewardType::Cash) {
    DownloadStateData& flags = store.downloadState_;
    auto& unlocks = ConfigManager::UnlockConfig();
    if (!flags.IsPrize && items.Cash >= unlocks.GetUnlockCount("puzzleopen")) {
      flags.IsPrize = true;
      EventManager::DispatchEvent("IsPrizeEventListener");
    }
    if (!flags.IsCashout && items.Cash >= unlocks.GetUnlockCount("cashopen")) {
      flags.IsCashout = true;
      EventManager::DispatchEvent("IsCashoutEventListener");
    }
  }
  store.NotifyItemChanged(type);
}

// The template body is visible only in this file, so these two instantiations are what other files
// link against. Calling UpdateItem with another type, such as double, compiles but does not link.
template void SaveManager::UpdateItem<int>(RewardType, int);
template void SaveManager::UpdateItem<float>(RewardType, float);

void SaveManager::NotifyItemChanged(RewardType type) {
  Notify(onItemChanged, type);
  // The payload is a std::any holding exactly a RewardType, so a receiver must cast to that type;
  // a cast to int fails.
  EventManager::DispatchEvent("SendRewardiPhone", std::any(type));
}

// The returned function captures no balance and looks the item up at each call, so it follows
// later changes. It also throws if called once the store is gone. Real prizes keep their fraction,
// while other kinds go through the exact int path.
Holdings SaveManager::Holdings() {
  return [](RewardType kind) -> double {
    return IsRealPrize(kind) ? static_cast<double>(GetItem<float>(kind)) : static_cast<double>(GetItem<int>(kind));
  };
}

float SaveManager::GetIPhone14() { return GetItem<float>(RewardType::iPhone14); }

void SaveManager::AddItemChangedEvent(Action<RewardType> listener) { onItemChanged.push_back(std::move(listener)); }
void SaveManager::RemoveItemChangedEvent(const Action<RewardType>& listener) { RemoveLast(onItemChanged, listener); }
void SaveManager::ResetAllItem() { Live().item_.InitData(); }

// ---- Player record ----

Platform::DateTime SaveManager::FirstTimeStartGame() { return FromTicks(Live().user_.FirstTimeStartGameTicks); }
Platform::DateTime SaveManager::LastLoginTimeTicks() { return FromTicks(Live().user_.LastLoginTimeTicks); }
int SaveManager::LoginTimes() { return Live().user_.LoginTimes; }
// Adds to the counter rather than setting it, like the other Update functions that take a count.
// No save is requested here.
void SaveManager::UpdateLoginTimes(int count) { Live().user_.LoginTimes += count; }
std::optional<std::string> SaveManager::NewBingoCardLeftTime() { return Live().user_.NewBingoCardLeftTime; }
void SaveManager::SetNewBingoCardLeftTime(std::optional<std::string> text) { Live().user_.NewBingoCardLeftTime = std::move(text); }
bool SaveManager::isAcceptTermOfUs() { return Live().user_.isAcceptTermOfUs; }
void SaveManager::SetAcceptTermOfUs(bool accepted) { Changed(Live().user_.isAcceptTermOfUs, accepted, "disclaimer accepted"); }
int SaveManager::RefreshPrizeCount() { return Live().user_.RefreshPrizeCount; }
void SaveManager::SetRefreshPrizeCount(int count) { Live().user_.RefreshPrizeCount = count; }
int64_t SaveManager::PrizeTenDayTimeTicks() { return Live().user_.PrizeTenDayTimeTicks; }
void SaveManager::UpdatePrizeTenDayTimeTicks(int64_t ticks) { Live().user_.PrizeTenDayTimeTicks = ticks; }
int SaveManager::SignDay() { return Live().user_.SignDay; }
void SaveManager::SetSignDay(int day) { Live().user_.SignDay = day; }
bool SaveManager::IsSignToDay() { return Live().user_.IsSignToDay; }
void SaveManager::SetIsSignToDay(bool signedToday) { Live().user_.IsSignToDay = signedToday; }
int SaveManager::CashWay() { return Live().user_.CashWay; }
void SaveManager::SetCashWay(int way) { Live().user_.CashWay = way; }
// This is the live list: edits through it are real changes, and replacing or resizing it
// invalidates references to its entries.
std::vector<CashTaskData>& SaveManager::cashTaskDatas() { return Live().user_.cashTaskDatas; }
std::string SaveManager::UserName() { return Live().user_.UserName; }
void SaveManager::SetUserName(std::string name) { Live().user_.UserName = std::move(name); }
int SaveManager::ScratchTime() { return Live().user_.ScratchTime; }
void SaveManager::UpdateScratchTime(int count) {
  Live().user_.ScratchTime += count;
  Checkpoint("scratch card");
}
int SaveManager::DailyPlayBingoTimes() { return Live().user_.DailyPlayBingoTimes; }
std::vector<DailyTaskData>& SaveManager::DailyTaskDatas() { return Live().user_.dailyTaskDatas; }
std::vector<WaitCashData>& SaveManager::WaitCashDatas() { return Live().user_.waitCashDatas; }
bool SaveManager::IsCashBubbleExtraBonusAvailable() { return Live().user_.IsCashBubbleExtraBonusAvailable; }
void SaveManager::SetCashBubbleExtraBonusAvailable(bool available) { Changed(Live().user_.IsCashBubbleExtraBonusAvailable, available, kOnceReward); }
bool SaveManager::IsFirstGetFlyReward() { return Live().user_.IsFirstGetFlyReward; }
void SaveManager::SetFirstGetFlyReward(bool value) { Changed(Live().user_.IsFirstGetFlyReward, value, kOnceReward); }
bool SaveManager::IsFirstGetBoxReward() { return Live().user_.IsFirstGetBoxReward; }
void SaveManager::SetFirstGetBoxReward(bool value) { Changed(Live().user_.IsFirstGetBoxReward, value, kOnceReward); }
bool SaveManager::IsFirstGetTaskReward() { return Live().user_.IsFirstGetTaskReward; }
void SaveManager::SetFirstGetTaskReward(bool value) { Changed(Live().user_.IsFirstGetTaskReward, value, kOnceReward); }
bool SaveManager::IsNormalWheelFirstReward() { return Live().user_.IsNormalWheelFirstReward; }
void SaveManager::SetNormalWheelFirstReward(bool value) { Changed(Live().user_.IsNormalWheelFirstReward, value, kOnceReward); }
bool SaveManager::IsCashWheelFirstReward() { return Live().user_.IsCashWheelFirstReward; }
// The result is the value just stored, not whether it changed.
bool SaveManager::SetCashWheelFirstReward(bool value) { return Changed(Live().user_.IsCashWheelFirstReward, value, kOnceReward); }
int SaveManager::BingoGameTimes() { return Live().user_.BingoGameTimes; }
void SaveManager::UpdateBingoGameTimes(int count) { Live().user_.BingoGameTimes += count; }
int SaveManager::BingoSlotTimes() { return Live().user_.BingoSlotTimes; }
void SaveManager::UpdateSlotTimes(int count) { Live().user_.BingoSlotTimes += count; }
bool SaveManager::IsFristSpinPrize() { return Live().user_.IsFristSpinPrize; }
bool SaveManager::SetIsFristSpinPrize(bool value) { return Changed(Live().user_.IsFristSpinPrize, value, kOnceReward); }
bool SaveManager::IsNormalWheelFreeSpinAvailable() { return Live().user_.IsNormalWheelFreeSpinAvailable; }
void SaveManager::UpdateIsNormalWheelFreeSpinAvailable(bool value) { Changed(Live().user_.IsNormalWheelFreeSpinAvailable, value, kOnceReward); }
bool SaveManager::IsCashWheelFreeSpinAvailable() { return Live().user_.IsCashWheelFreeSpinAvailable; }
bool SaveManager::UpdateCashWheelFreeSpinAvailable(bool value) { return Changed(Live().user_.IsCashWheelFreeSpinAvailable, value, kOnceReward); }

namespace {
// Maps a milestone to its own flag in the record, or null for a number outside the list. IsGetGold
// turns null into false and SetGetGold ignores it, so a new milestone needs both a field and a
// case here.
bool* GoldFlag(UserData& u, int milestone) {
  switch (milestone) {
    case 10: return &u.IsGetGold10;
    case 20: return &u.IsGetGold20;
    case 50: return &u.IsGetGold50;
    case 80: return &u.IsGetGold80;
    case 100: return &u.IsGetGold100;
    case 200: return &u.IsGetGold200;
    case 500: return &u.IsGetGold500;
    case 1000: return &u.IsGetGold1000;
    case 2000: return &u.IsGetGold2000;
    default: return nullptr;
  }
}
}  // namespace

bool SaveManager::IsGetGold(int milestone) {
  bool* flag = GoldFlag(Live().user_, milestone);
  return flag && *flag;
}
void SaveManager::SetGetGold(int milestone, bool sent) {
  if (bool* flag = GoldFlag(Live().user_, milestone)) *flag = sent;
}

// ---- Settings ----

namespace {
// The preference and the record field are both updated before the listeners run, so a listener
// that calls IsSoundOn or IsMusicOn already gets the new value.
void WriteSetting(const char* key, bool on, bool& field, const std::vector<Action<bool>>& listeners) {
  Platform::PlayerPrefs::SetInt(key, on ? 1 : 0);
  field = on;
  Notify(listeners, on);
}
}  // namespace

// Settings are read straight from the preferences and default to on when the key is missing.
// Reading needs no store, whereas the setters go through Live().
bool SaveManager::IsSoundOn() { return Platform::PlayerPrefs::GetInt("IsSoundOn_A", 1) == 1; }
void SaveManager::SetSoundOn(bool on) { WriteSetting("IsSoundOn_A", on, Live().user_.IsSoundOn, onSoundSettingChanged); }
bool SaveManager::IsMusicOn() { return Platform::PlayerPrefs::GetInt("IsMusicOn_A", 1) == 1; }
void SaveManager::SetMusicOn(bool on) { WriteSetting("IsMusicOn_A", on, Live().user_.IsMusicOn, onMusicSettingChanged); }
bool SaveManager::isVibrationOn() { return Platform::PlayerPrefs::GetInt("isVibrationOn_A", 1) == 1; }
void SaveManager::SetVibrationOn(bool on) { WriteSetting("isVibrationOn_A", on, Live().user_.isVibrationOn, {}); }

// ---- Player-record rules ----

void SaveManager::UpdateVideoTimes(int count) {
  // Without a store the call is dropped instead of throwing, unlike most operations here. With
  // one, cash-out progress is counted before the listeners run, so they see the updated tasks.
  if (!instance_.Get()) return;
  Live().user_.VideoTimes += count;
  UpdateCashOutWatchADTimes(count);
  Notify(OnVideoEnd, count);
}

void SaveManager::SubscribeVideoEvent(Action<int> listener) { OnVideoEnd.push_back(std::move(listener)); }
void SaveManager::UnsubscribeVideoEvent(const Action<int>& listener) { RemoveLast(OnVideoEnd, listener); }

void SaveManager::AddSignDay() {
  UserData& user = Live().user_;
  // SignDay runs from 1 to 7 and wraps: a sign-in on 6 gives 7, and the next one resets to 0 and
  // gives 1.
  if (user.SignDay > 6) user.SignDay = 0;
  user.SignDay += 1;
  user.IsSignToDay = true;
  if (SaveLinks::SetDailyPrizeReward) SaveLinks::SetDailyPrizeReward(2);
  // The request is made before the listeners run, but the write is deferred, so what they change
  // in the same frame is saved along with the sign-in.
  Checkpoint("sign-in");
  Notify(OnSignDaily);
}

void SaveManager::AddSignDailyEvent(Action<> listener) { OnSignDaily.push_back(std::move(listener)); }
void SaveManager::RemoveSignDailyEvent(const Action<>& listener) { RemoveLast(OnSignDaily, listener); }

// Replaces each entry that has the same cashTaskLevel with the whole of data, progress counters
// included. An unknown level adds nothing, though the save is still requested.
void SaveManager::UpdateCashTask(const CashTaskData& data) {
  for (auto& entry : Live().user_.cashTaskDatas)
    if (entry.cashTaskLevel == data.cashTaskLevel) entry = data;
  Checkpoint("cash-out");
}

// Returns the cash amount of the first task that is not in state In and has a Cash row for its
// level. Tasks are tried in record order and rows in table order; amounts are not compared, so the
// order of both lists decides the result. With no match it returns 0.
int SaveManager::GetCurCanCashMinCount() {
  const auto rows = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  for (const auto& entry : Live().user_.cashTaskDatas)
    for (const auto& row : rows)
      if (row->cashTaskLevel == entry.cashTaskLevel && entry.state != cashTaskState::In &&
          row->cashType == RewardType::Cash)
        return row->cashCount;
  return 0;
}

// Only tasks in state In collect progress, so slot plays made before a task enters that state do
// not count for it. UpdateCashOutWatchADTimes follows the same rule for videos.
void SaveManager::UpdateBingoSlotTimes(int count) {
  for (auto& entry : Live().user_.cashTaskDatas)
    if (entry.state == cashTaskState::In) entry.bingoSlotTime += count;
}

void SaveManager::UpdateCashOutWatchADTimes(int count) {
  for (auto& entry : Live().user_.cashTaskDatas)
    if (entry.state == cashTaskState::In) entry.watchADTime += count;
}

void SaveManager::UpdateDailyPlayBingoTimes(int count) {
  SaveManager& store = Live();
  store.user_.DailyPlayBingoTimes += count;
  Notify(OnTaskPlayBingo);
  // The second game of a day raises the count from 1 to 2 and passes this test. IsSecondGame then
  // keeps the event from firing again, even after the daily count starts over.
  if (store.user_.DailyPlayBingoTimes > 1 && !store.downloadState_.IsSecondGame) {
    store.downloadState_.IsSecondGame = true;
    EventManager::DispatchEvent("IsSecondGameEndEventListener");
  }
}

// True while at least one task is reached but unopened: with 3 games played, a task that needs 3
// and has hadOpen false is enough, and one that needs 5 is not.
bool SaveManager::TaskIsNeedShowTip() {
  const UserData& user = Live().user_;
  for (const auto& task : user.dailyTaskDatas)
    if (user.DailyPlayBingoTimes >= task.needPlayBingoTime && !task.hadOpen) return true;
  return false;
}

void SaveManager::UpdateDailyTaskOpen(int index) {
  auto& tasks = Live().user_.dailyTaskDatas;
  // The index is checked before anything changes, so a bad one throws without marking a task or
  // asking for a save.
  if (index < 0 || index >= static_cast<int>(tasks.size()))
    throw std::out_of_range("SaveManager::UpdateDailyTaskOpen: no daily task " + std::to_string(index));
  tasks[index].hadOpen = true;
  Checkpoint("task");
  Notify(OnTaskPlayBingo);
}

void SaveManager::TaskAddChangedEvent(Action<> listener) { OnTaskPlayBingo.push_back(std::move(listener)); }
void SaveManager::TaskRemoveChangedEvent(const Action<>& listener) { RemoveLast(OnTaskPlayBingo, listener); }

// Marks the tip with exactly this type and amount as shown. If it was a cash tip, the other cash
// tips already covered by the balance are marked too: with 120 held, showing the 50 tip also marks
// 100 but leaves 200 for later.
void SaveManager::UpdateCashHadShow(RewardType type, int cashCount) {
  auto& tips = Live().user_.waitCashDatas;
  bool cash = false;
  for (auto& tip : tips) {
    if (tip.cashType != type || tip.cashCount != cashCount) continue;
    tip.isShowTip = true;
    cash = cash || tip.cashType == RewardType::Cash;
  }
  if (!cash) return;
  const int held = GetItem<int>(RewardType::Cash);
  for (auto& tip : tips)  // cash amounts only: a cash balance says nothing of gift cards
    if (tip.cashType == RewardType::Cash && tip.cashCount <= held) tip.isShowTip = true;
}

void SaveManager::InitWaitCash() { user_.InitWaitCash(); }

void SaveManager::DailyCheck() {
  // The previous login has to be read before the next lines overwrite it, since the day comparison
  // depends on it.
  const Platform::DateTime last = FromTicks(user_.LastLoginTimeTicks);
  const Platform::DateTime now = Platform::Clock::Now();
  user_.LastLoginTimeTicks = now.Ticks();
  // Compares calendar dates, not elapsed hours: a login at 23:59 followed by one at 00:01 is a new
  // day, while 00:01 and 23:59 on one date are the same day.
  const bool newDay = now.Year() > last.Year() || now.Month() != last.Month() || now.Day() != last.Day();
  if (!newDay) {
    user_.UpdateDailyTask();
    return;
  }
  GameManager::Log(std::string("新的一天"));
  Platform::Log::Info("新的一天");
  // A new day stores midnight rather than the current time, replacing the value set above. A later
  // check on the same date stores the exact time again.
  user_.LastLoginTimeTicks = now.Date().Ticks();
  user_.IsSignToDay = false;
  // At this point SignDay still counts the sign-ins made before today, as only AddSignDay raises
  // it. The value 1 therefore means the last sign-in was the first of its round, and only then are
  // these two hooks called; SetCurBubble runs on each new day.
  if (user_.SignDay == 1 && SaveLinks::SetDailyPrizeReward) SaveLinks::SetDailyPrizeReward(1);
  if (SaveLinks::SetCurBubble) SaveLinks::SetCurBubble();
  if (user_.SignDay == 1 && SaveLinks::SetRealJackpot) SaveLinks::SetRealJackpot();
  user_.InitDailyTask();
  // The daily flags are set directly instead of through their setters, so the one checkpoint below
  // covers the whole day change.
  user_.IsCashBubbleExtraBonusAvailable = true;
  user_.IsFirstGetFlyReward = true;
  user_.IsFirstGetBoxReward = true;
  user_.IsFirstGetTaskReward = true;
  Checkpoint("day change");
}

// ---- Prize state ----

std::vector<ItemData_Prize::Jackpot>& SaveManager::RealJackpotData() { return Live().prize_.RealJackpotData; }
// Replaces the whole list, so references into the old one, such as those from RealJackpotData(),
// must not be used afterwards. As with the other prize lists, no save is requested here.
void SaveManager::SetRealJackpotData(std::vector<ItemData_Prize::Jackpot> list) { Live().prize_.RealJackpotData = std::move(list); }
std::vector<ItemData_Prize::Jackpot>& SaveManager::RealBubbleData() { return Live().prize_.RealBubbleData; }
void SaveManager::SetRealBubbleData(std::vector<ItemData_Prize::Jackpot> list) { Live().prize_.RealBubbleData = std::move(list); }
std::vector<ItemData_Prize::Jackpot>& SaveManager::DaliyPrizeData() { return Live().prize_.DaliyPrizeData; }
void SaveManager::SetDaliyPrizeData(std::vector<ItemData_Prize::Jackpot> list) { Live().prize_.DaliyPrizeData = std::move(list); }

// ---- Tutorial ----

bool SaveManager::IsGuideShown(GuideStep step) {
  bool* flag = Live().guide_.Flag(step);
  return flag && *flag;
}

// A save is requested only when the flag really changes, but showing a step notifies the listeners
// each time, even if it was already marked. Clearing a step notifies no one, and a step without a
// flag is still announced when shown.
void SaveManager::SetGuideShown(GuideStep step, bool shown) {
  if (bool* flag = Live().guide_.Flag(step)) {
    if (*flag != shown) Checkpoint("tutorial step");
    *flag = shown;
  }
  if (!shown) return;
  Notify(onGuideShownChanged, step);
  EventManager::DispatchEvent("AddGuideShownChangedEvent", std::any(step));
}

void SaveManager::AddGuideShownChangedEvent(Action<GuideStep> listener) { onGuideShownChanged.push_back(std::move(listener)); }
GuideStep SaveManager::GetGameGuideStep() { return Live().guide_.GameGuideStep; }
// Stores the current step, which is separate from the shown flags, and asks for a save even when
// the step stays the same.
void SaveManager::UpdateGameGuideStep(GuideStep step) {
  Live().guide_.GameGuideStep = step;
  Checkpoint("tutorial step");
}
void SaveManager::ResetGuide() { Live().guide_.InitData(); }

// ---- Feature flags ----

bool SaveManager::IsPrize() { return Live().downloadState_.IsPrize; }
// The plain setters here neither dispatch an unlock event nor ask for a save. Setting this flag to
// true by hand also keeps UpdateItem from sending its event later; setting it to false lets the
// next cash update unlock it again.
void SaveManager::SetIsPrize(bool value) { Live().downloadState_.IsPrize = value; }
bool SaveManager::IsCashout() { return Live().downloadState_.IsCashout; }
void SaveManager::SetIsCashout(bool value) { Live().downloadState_.IsCashout = value; }
bool SaveManager::IsSecondGame() { return Live().downloadState_.IsSecondGame; }
void SaveManager::SetIsSecondGame(bool value) { Live().downloadState_.IsSecondGame = value; }
bool SaveManager::IsPrizeDownload() { return Live().downloadState_.IsPrizeDownload; }
void SaveManager::SetIsPrizeDownload(bool value) { Live().downloadState_.IsPrizeDownload = value; }
bool SaveManager::IsCashoutDownload() { return Live().downloadState_.IsCashoutDownload; }
void SaveManager::SetIsCashoutDownload(bool value) { Live().downloadState_.IsCashoutDownload = value; }
bool SaveManager::IsShopDownload() { return Live().downloadState_.IsShopDownload; }
void SaveManager::SetIsShopDownload(bool value) { Live().downloadState_.IsShopDownload = value; }
bool SaveManager::IsTaskDownload() { return Live().downloadState_.IsTaskDownload; }
void SaveManager::SetIsTaskDownload(bool value) { Live().downloadState_.IsTaskDownload = value; }
// The Update forms can only switch a flag on, and they return true whether or not it was already
// set.
bool SaveManager::UpdateIsSecondGameState() { return Live().downloadState_.IsSecondGame = true; }
bool SaveManager::UpdatePrizeDownloadState() { return Live().downloadState_.IsPrizeDownload = true; }
bool SaveManager::UpdateCashoutDownloadState() { return Live().downloadState_.IsCashoutDownload = true; }
bool SaveManager::UpdateShopDownloadState() { return Live().downloadState_.IsShopDownload = true; }
bool SaveManager::UpdateTaskDownloadState() { return Live().downloadState_.IsTaskDownload = true; }

}  // namespace BINGO
