/*
 * Holds the rules of a withdrawal level as free functions over its config row and saved data, with
 * the current time passed in. Submit takes the amount off the balance and starts the first task;
 * Advance moves to the next one, and both save before sending the stage event. Deadlines are
 * computed from the saved start time, so they run on while the program is closed.
 */
#include "cashout/CashOutFlow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "ads_analytics/AdjustEventManager.h"
#include "basics/text/Format.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "tables/ConfigManager.h"

namespace BINGO::CashOutFlow {

using Platform::DateTime;
using Platform::TimeSpan;

int CurrentTaskIndex(const CashWithDrawConfigData& row, const CashTaskData& data) {
  // Gives -1 when no task is running. The clamp keeps a saved level usable if the row has fewer
  // tasks: level 5 with four tasks gives 3.
  if (data.state != cashTaskState::In || row.cashTasks.empty()) return -1;
  return std::clamp(data.taskLevel, 0, static_cast<int>(row.cashTasks.size()) - 1);
}

const CashTask* CurrentTask(const CashWithDrawConfigData& row, const CashTaskData& data) {
  const int index = CurrentTaskIndex(row, data);
  return index < 0 ? nullptr : &row.cashTasks[index];
}

TaskType KindOf(const CashTask& task) { return static_cast<TaskType>(task.taskType); }

DateTime StartOf(const CashTaskData& data, DateTime now) {
  DateTime start;
  if (data.startTime && DateTime::TryParse(*data.startTime, start)) return start;
  // Without a readable start the deadline stays a full period away at every call, until
  // RepairStart stores one.
  return now;
}

bool RepairStart(CashTaskData& data, DateTime now) {
  DateTime start;
  // A readable start is never overwritten, as that would restart the wait. True tells the caller
  // that the data changed and needs saving.
  if (data.state != cashTaskState::In || (data.startTime && DateTime::TryParse(*data.startTime, start))) return false;
  data.startTime = now.ToString();
  return true;
}

namespace {

DateTime Clamped(DateTime from, double seconds) {
  // Summing in double avoids integer overflow for very long spans, and a result below zero becomes
  // 0.
  const double ticks = static_cast<double>(from.Ticks()) + seconds * TimeSpan::TicksPerSecond;
  const double bounded = std::clamp(ticks, 0.0, static_cast<double>(DateTime::MaxTicks));
  return DateTime(static_cast<int64_t>(bounded));
}

}  // namespace

DateTime TaskDeadline(const CashTask& task, DateTime start) { return Clamped(start, task.cashDay * 86400.0); }

DateTime SubTimeDeadline(const CashTask& task, DateTime start, int watchADTime, float hoursPerAd) {
  // With cashDay 3, four ads and 2 hours per ad, the deadline is 72 - 8 = 64 hours after the
  // start. A negative ad count is taken as 0.
  return Clamped(start, task.cashDay * 86400.0 - std::max(watchADTime, 0) * static_cast<double>(hoursPerAd) * 3600.0);
}

float SubTimeHours(const std::string& cashTaskLevel, int level) {
  try {
    return ConfigManager::CashWithDrawConfig().GetSubTime(cashTaskLevel, level);
  } catch (const std::exception&) {
    // If the table lookup throws, each ad counts for one hour.
    return 1;
  }
}

int LastTaskDay(const CashTask& task, DateTime start, DateTime now) {
  // Counts from the whole days left: with cashDay 7, two and a half days after the start 4.5 days
  // remain, Days() is 4 and the result is 3.
  return task.cashDay - (TaskDeadline(task, start) - now).Days();
}

// The roll matters only on days 3 and 4: a roll of 4 passes on day 3 but fails on day 4.
bool LastTaskFails(int d, int roll) {
  if (d == 5 || d >= 7) return true;
  if (d == 4) return roll <= 5;
  if (d == 3) return roll <= 3;
  return false;
}

namespace {

// Past deadlines read as all zeros instead of negative parts.
TimeSpan NotNegative(TimeSpan left) { return left.Ticks() < 0 ? TimeSpan(0) : left; }

}  // namespace

std::string CountdownText(TimeSpan left) {
  left = NotNegative(left);
  // 26 hours and 5 minutes give 01d:02h:05m:00s.
  return Format("{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

std::string TileCountdownText(TimeSpan left) {
  left = NotNegative(left);
  return Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
}

std::string AmountText(int cents) {
  std::string text = Extension::GetCashText(cents);
  // An ending of .00 is dropped, so 100.00 becomes 100 while 100.50 stays. The size test keeps the
  // result from becoming empty.
  if (text.size() > 3 && text.compare(text.size() - 3, 3, ".00") == 0) text.resize(text.size() - 3);
  return text;
}

namespace {

using Send = void (AdjustEventManager::*)();
using Stages = std::array<Send, 4>;
using M = AdjustEventManager;

const Stages* StagesOf(const CashWithDrawConfigData& row, std::string* prefix) {
  // Keyed by the row's amount in cents, so 10000 maps to task100_. A cash row with an amount not
  // listed here sends no stage events.
  static const std::map<int, std::pair<std::string, Stages>> cash{
      {10000, {"task100_", {&M::SendTask100_1Event, &M::SendTask100_2Event, &M::SendTask100_3Event, &M::SendTask100_4Event}}},
      {15000, {"task150_", {&M::SendTask150_1Event, &M::SendTask150_2Event, &M::SendTask150_3Event, &M::SendTask150_4Event}}},
      {25000, {"task250_", {&M::SendTask250_1Event, &M::SendTask250_2Event, &M::SendTask250_3Event, &M::SendTask250_4Event}}},
      {50000, {"task500_", {&M::SendTask500_1Event, &M::SendTask500_2Event, &M::SendTask500_3Event, &M::SendTask500_4Event}}},
      {100000, {"task1000_", {&M::SendTask1000_1Event, &M::SendTask1000_2Event, &M::SendTask1000_3Event, &M::SendTask1000_4Event}}},
      {250000, {"task2500_", {&M::SendTask2500_1Event, &M::SendTask2500_2Event, &M::SendTask2500_3Event, &M::SendTask2500_4Event}}}};
  static const Stages amazon{&M::SendTaskA500_1Event, &M::SendTaskA500_2Event, &M::SendTaskA500_3Event, &M::SendTaskA500_4Event};
  static const Stages walmart{&M::SendTaskW500_1Event, &M::SendTaskW500_2Event, &M::SendTaskW500_3Event, &M::SendTaskW500_4Event};
  // Gift cards use one set of events each, whatever their amount.
  if (row.cashType == RewardType::Amazon) {
    *prefix = "A_task_";
    return &amazon;
  }
  if (row.cashType == RewardType::Walmart) {
    *prefix = "W_task_";
    return &walmart;
  }
  if (row.cashType != RewardType::Cash) return nullptr;
  const auto it = cash.find(row.cashCount);
  if (it == cash.end()) return nullptr;
  *prefix = it->second.first;
  return &it->second.second;
}

}  // namespace

std::string StageEventName(const CashWithDrawConfigData& row, int stage) {
  std::string prefix;
  // Gives an empty name for a stage outside 1 to 4 or a row without events.
  if (stage < 1 || stage > 4 || !StagesOf(row, &prefix)) return {};
  return prefix + std::to_string(stage);
}

void SendStage(const CashWithDrawConfigData& row, int stage) {
  std::string prefix;
  const Stages* stages = StagesOf(row, &prefix);
  if (!stages || stage < 1 || stage > 4) return;
  // Stages count from 1 and the array from 0: stage 2 of the 10000 row calls SendTask100_2Event.
  // The watch below is told even when there is no analytics instance.
  if (auto* analytics = AdjustEventManager::Instance()) (analytics->*(*stages)[stage - 1])();
  if (StageWatch::sent) StageWatch::sent(prefix + std::to_string(stage));
}

SubmitResult Submit(const CashWithDrawConfigData& row, CashTaskData& data, const std::string& account, DateTime now) {
  // Checked first, so a second submission cannot charge the balance again or reset a running task.
  if (data.state == cashTaskState::In) return SubmitResult::AlreadySubmitted;
  if (account.empty()) return SubmitResult::EmptyAccount;
  if (SaveManager::GetItem<int>(row.cashType) < row.cashCount) {
    // A level marked Can on an older balance falls back to Not here.
    data.state = cashTaskState::Not;
    return SubmitResult::NotEnough;
  }
  // The state becomes In before the balance drops, so a balance check made in between, such as
  // CashItem::UpdateCashState, does not turn the level back to Not.
  data.state = cashTaskState::In;
  data.taskLevel = 0;
  data.startTime = now.ToString();
  data.bingoSlotTime = 0;
  data.watchADTime = 0;
  data.isFirstIn = true;
  data.isFail = false;
  SaveManager::UpdateItem<int>(row.cashType, -row.cashCount);
  SaveManager::UpdateCashTask(data);
  SendStage(row, 1);
  return SubmitResult::Submitted;
}

void Advance(const CashWithDrawConfigData& row, CashTaskData& data, int stage, DateTime now) {
  if (data.state != cashTaskState::In) return;
  const int last = static_cast<int>(row.cashTasks.size()) - 1;
  // The last task has no successor: with four tasks, index 3 gives min(4, 3) = 3, and its counters
  // and start time begin again. A row without tasks gives 0.
  data.taskLevel = std::min(CurrentTaskIndex(row, data) + 1, std::max(last, 0));
  data.bingoSlotTime = 0;
  data.watchADTime = 0;
  data.startTime = now.ToString();
  SaveManager::UpdateCashTask(data);
  // The stage number comes from the caller and is not derived from taskLevel.
  SendStage(row, stage);
}

StageMessage MessageFor(int stage, const CashWithDrawConfigData& row, int next) {
  if (stage == 1) {
    const CashTask first = row.cashTasks.empty() ? CashTask{} : row.cashTasks[0];
    // cashDay 2 reads as 48 hours; with 0 the waiting clause is left out.
    const std::string wait = first.cashDay > 0 ? Format(", then wait about {0} hours", first.cashDay * 24) : "";
    return {"Level started!",
            Format("First task: receive bingo rewards {0} times{1}. Balances are virtual and are never paid out.",
                   first.bingoSlot, wait)};
  }
  // Tested before the row is indexed; an index out of range gets the general message with 0 days.
  // The kind of the next task, not the stage number, selects the congratulation.
  const bool valid = next >= 0 && next < static_cast<int>(row.cashTasks.size());
  if (valid && KindOf(row.cashTasks[next]) == TaskType::SevenCD)
    return {"Congratulations!",
            "You completed the third task. One more task is left in this in-game level. "
            "Nothing is paid out at the end."};
  return {"Next stage", Format("The next countdown takes {0} days. Balances are virtual and are never paid out.",
                               valid ? row.cashTasks[next].cashDay : 0)};
}

}  // namespace BINGO::CashOutFlow
