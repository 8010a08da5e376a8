/*
 * Fills the player record with start values and lines its lists up with the configuration tables.
 * InitData wipes the record, seeds it from the clock and the stored preferences, then builds the
 * three lists. List entries match table rows by position, not by a key.
 */
#include "core/save/UserData.h"

#include <algorithm>
#include <stdexcept>

#include "core/Extension.h"
#include "platform/system/Clock.h"
#include "platform/system/PlayerPrefs.h"
#include "tables/ConfigManager.h"

namespace BINGO {

void UserData::InitData() {
  *this = UserData();
  // Read once, so both dates set below hold the same tick.
  const int64_t now = Platform::Clock::Now().Ticks();
  FirstTimeStartGameTicks = now;
  VideoTimes = Platform::PlayerPrefs::GetInt("AdsCount_A", 0);
  // A missing key gives 1, which means on; a stored value other than 1 means off.
  IsSoundOn = Platform::PlayerPrefs::GetInt("IsSoundOn_A", 1) == 1;
  IsMusicOn = Platform::PlayerPrefs::GetInt("IsMusicOn_A", 1) == 1;
  isVibrationOn = Platform::PlayerPrefs::GetInt("isVibrationOn_A", 1) == 1;
  PrizeTenDayTimeTicks = now;
  UserName = Extension::GenerateRandomNumber(5);
  InitCashTask();
  InitDailyTask();
  InitWaitCash();
}

void UserData::InitCashTask() {
  const auto rows = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  // Checked before the clear, so a short table throws while the old list is still intact.
  if (rows.size() < 8)
    throw std::logic_error("UserData: the withdraw table needs at least 8 levels, it has " +
                           std::to_string(rows.size()));
  cashTaskDatas.clear();
  for (size_t i = 0; i < 8; ++i) {
    CashTaskData entry;
    entry.cashTaskLevel = rows[i]->cashTaskLevel;
    cashTaskDatas.push_back(std::move(entry));
  }
}

void UserData::InitDailyTask() {
  DailyPlayBingoTimes = 0;
  dailyTaskDatas.clear();
  for (const auto& row : ConfigManager::DailyTaskConfig().DailyTaskDatas())
    dailyTaskDatas.push_back({row.needPlayBingoTime, false});
}

void UserData::UpdateDailyTask() {
  const auto rows = ConfigManager::DailyTaskConfig().DailyTaskDatas();
  // With 5 rows and 3 saved tasks, tasks 0 to 2 take the new counts and keep hadOpen, and 3 and 4
  // are appended unopened. With 2 rows and 4 tasks, the resize below drops the last two.
  for (size_t i = 0; i < std::max(rows.size(), dailyTaskDatas.size()); ++i) {
    if (i < rows.size() && i < dailyTaskDatas.size())
      dailyTaskDatas[i].needPlayBingoTime = rows[i].needPlayBingoTime;
    else if (i < rows.size())
      dailyTaskDatas.push_back({rows[i].needPlayBingoTime, false});
  }
  if (dailyTaskDatas.size() > rows.size()) dailyTaskDatas.resize(rows.size());
}

void UserData::InitWaitCash() {
  const auto rows = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  if (rows.empty() || waitCashDatas.size() == rows.size()) return;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < waitCashDatas.size()) {
      WaitCashData& entry = waitCashDatas[i];
      // Compares the old type and count with the row, so it must run before the two assignments
      // below; after them it would be true for each entry.
      entry.isShowTip = entry.cashType == rows[i]->cashType || entry.cashCount == rows[i]->cashCount;
      entry.cashType = rows[i]->cashType;
      entry.cashCount = rows[i]->cashCount;
    } else {
      waitCashDatas.push_back({rows[i]->cashType, rows[i]->cashCount, false});
    }
  }
}

}  // namespace BINGO
