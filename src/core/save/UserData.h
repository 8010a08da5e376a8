// The player record: dates, counters, settings copies, cash-out progress, daily tasks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/ISaveData.h"
#include "basics/RewardType.h"

namespace BINGO {

// A new entry starts as Not. The numbers are written out, so reordering the names does not change
// them.
enum class cashTaskState : int { Not = 0, Can = 1, In = 2 };

// One cash-out level's progress.
struct CashTaskData {
  // Text copied from the withdraw row at the same position; InitCashTask sets no other field.
  std::string cashTaskLevel;
  // Stays -1 in a fresh entry, which keeps it apart from level 0.
  int taskLevel = -1;
  cashTaskState state = cashTaskState::Not;
  // Has no value in a fresh entry, which is distinct from holding an empty string.
  std::optional<std::string> startTime;
  int bingoSlotTime = 0;
  int watchADTime = 0;
  bool isFirstIn = true;
  bool isFail = false;

  // Passes each field by reference under a fixed name, so a visitor can read or write it. A new
  // field needs its own line here, or visitors do not see it.
  template <class V>
  void VisitFields(V& v) {
    v("cashTaskLevel", cashTaskLevel);
    v("taskLevel", taskLevel);
    v("state", state);
    v("startTime", startTime);
    v("bingoSlotTime", bingoSlotTime);
    v("watchADTime", watchADTime);
    v("isFirstIn", isFirstIn);
    v("isFail", isFail);
  }
  // Compares every field, so entries that differ only in a counter are unequal.
  bool operator==(const CashTaskData&) const = default;
};

// One daily task's progress.
struct DailyTaskData {
  // Copied from the daily task row; UpdateDailyTask overwrites it with the current table value.
  int needPlayBingoTime = 0;
  // UpdateDailyTask keeps this flag for tasks that still have a row; InitDailyTask sets it back to
  // false.
  bool hadOpen = false;

  // The quoted names are separate from the member names, so renaming a member leaves them as they
  // were.
  template <class V>
  void VisitFields(V& v) {
    v("needPlayBingoTime", needPlayBingoTime);
    v("hadOpen", hadOpen);
  }
  bool operator==(const DailyTaskData&) const = default;
};

// Whether the waiting tip of one cash-out amount was shown.
struct WaitCashData {
  // Type and count come from the same withdraw row; InitWaitCash compares them with that row when
  // the list and table lengths differ.
  RewardType cashType = RewardType::Null;
  int cashCount = 0;
  bool isShowTip = false;

  // The type is passed as a RewardType, not as an int, so a visitor has to accept that type.
  template <class V>
  void VisitFields(V& v) {
    v("cashType", cashType);
    v("cashCount", cashCount);
    v("isShowTip", isShowTip);
  }
  bool operator==(const WaitCashData&) const = default;
};

// The initialisers below form the blank record: InitData assigns a new UserData over this one, so
// a field it does not set afterwards falls back to the value written here.
class UserData : public ISaveData {
 public:
  // InitData sets this to the clock's ticks; a newly constructed record holds 0.
  int64_t FirstTimeStartGameTicks = 0;
  int LoginTimes = 0;
  // InitData starts this from the stored ad count, which is 0 only when the key is missing or
  // holds 0.
  int VideoTimes = 0;
  // InitData leaves this at 0, unlike the two dates it sets to now.
  int64_t LastLoginTimeTicks = 0;
  std::optional<std::string> NewBingoCardLeftTime;
  // InitData replaces this default and the next two with the stored preferences.
  bool IsSoundOn = true;
  bool IsMusicOn = true;
  bool isVibrationOn = true;
  bool isAcceptTermOfUs = false;
  int GetPrizeCount = 0;
  // The braces set all eight flags to false.
  std::array<bool, 8> JackpotHasClaimed{};
  int CashWay = 0;
  // Holds eight entries after InitCashTask, in withdraw table order.
  std::vector<CashTaskData> cashTaskDatas;
  int RefreshPrizeCount = 0;
  // InitData gives this the same tick as FirstTimeStartGameTicks.
  int64_t PrizeTenDayTimeTicks = 0;
  std::string UserName;
  int SignDay = 1;
  bool IsSignToDay = false;
  int ScratchTime = 1;
  // Index i belongs to daily task row i, so reordering the table attaches the kept hadOpen flags
  // to other tasks.
  std::vector<DailyTaskData> dailyTaskDatas;
  // InitDailyTask zeroes this together with the task list; UpdateDailyTask leaves it alone, so the
  // count survives a table change.
  int DailyPlayBingoTimes = 0;
  std::vector<WaitCashData> waitCashDatas;
  bool IsCashBubbleExtraBonusAvailable = false;
  bool IsFirstGetFlyReward = true;
  bool IsFirstGetBoxReward = true;
  bool IsFirstGetTaskReward = true;
  bool IsNormalWheelFirstReward = true;
  bool IsCashWheelFirstReward = true;
  int BingoGameTimes = 0;
  int BingoSlotTimes = 0;
  bool IsFristSpinPrize = false;
  bool IsNormalWheelFreeSpinAvailable = true;
  bool IsCashWheelFreeSpinAvailable = true;
  // Each amount has its own flag, so a further one needs both a member here and a line in
  // VisitFields.
  bool IsGetGold10 = false, IsGetGold20 = false, IsGetGold50 = false, IsGetGold80 = false,
       IsGetGold100 = false, IsGetGold200 = false, IsGetGold500 = false, IsGetGold1000 = false,
       IsGetGold2000 = false;

  // Defaults: now, the mode-A settings and ad count, a random name, one progress entry per
  // withdraw level (the first eight), one task per daily task row, one tip per withdraw row.
  void InitData() override;
  // Replaces the whole list; throws std::logic_error when the table has fewer than eight rows and
  // ignores rows past the eighth.
  void InitCashTask();
  // Starts a new set with all tasks unopened and the play counter at 0, whereas UpdateDailyTask
  // keeps both.
  void InitDailyTask();
  // Brings the tip list in line with the withdraw table.
  void InitWaitCash();
  // Same day: copies the table's counts into the task list, growing or shrinking it.
  void UpdateDailyTask();

  // Covers every data member above. The nested lists are passed whole, so a visitor has to reach
  // their elements' fields through the elements' own VisitFields.
  template <class V>
  void VisitFields(V& v) {
    v("FirstTimeStartGameTicks", FirstTimeStartGameTicks);
    v("LoginTimes", LoginTimes);
    v("VideoTimes", VideoTimes);
    v("LastLoginTimeTicks", LastLoginTimeTicks);
    v("NewBingoCardLeftTime", NewBingoCardLeftTime);
    v("IsSoundOn", IsSoundOn);
    v("IsMusicOn", IsMusicOn);
    v("isVibrationOn", isVibrationOn);
    v("isAcceptTermOfUs", isAcceptTermOfUs);
    v("GetPrizeCount", GetPrizeCount);
    v("JackpotHasClaimed", JackpotHasClaimed);
    v("CashWay", CashWay);
    v("cashTaskDatas", cashTaskDatas);
    v("RefreshPrizeCount", RefreshPrizeCount);
    v("PrizeTenDayTimeTicks", PrizeTenDayTimeTicks);
    v("UserName", UserName);
    v("SignDay", SignDay);
    v("IsSignToDay", IsSignToDay);
    v("ScratchTime", ScratchTime);
    v("dailyTaskDatas", dailyTaskDatas);
    v("DailyPlayBingoTimes", DailyPlayBingoTimes);
    v("waitCashDatas", waitCashDatas);
    v("IsCashBubbleExtraBonusAvailable", IsCashBubbleExtraBonusAvailable);
    v("IsFirstGetFlyReward", IsFirstGetFlyReward);
    v("IsFirstGetBoxReward", IsFirstGetBoxReward);
    v("IsFirstGetTaskReward", IsFirstGetTaskReward);
    v("IsNormalWheelFirstReward", IsNormalWheelFirstReward);
    v("IsCashWheelFirstReward", IsCashWheelFirstReward);
    v("BingoGameTimes", BingoGameTimes);
    v("BingoSlotTimes", BingoSlotTimes);
    v("IsFristSpinPrize", IsFristSpinPrize);
    v("IsNormalWheelFreeSpinAvailable", IsNormalWheelFreeSpinAvailable);
    v("IsCashWheelFreeSpinAvailable", IsCashWheelFreeSpinAvailable);
    v("IsGetGold10", IsGetGold10);
    v("IsGetGold20", IsGetGold20);
    v("IsGetGold50", IsGetGold50);
    v("IsGetGold80", IsGetGold80);
    v("IsGetGold100", IsGetGold100);
    v("IsGetGold200", IsGetGold200);
    v("IsGetGold500", IsGetGold500);
    v("IsGetGold1000", IsGetGold1000);
    v("IsGetGold2000", IsGetGold2000);
  }
};

}  // namespace BINGO
