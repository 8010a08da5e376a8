// The rules of the cash-out stages, apart from any screen: a level's current task, its
// deadlines, submitting and advancing a level, the stage analytics and the stage messages.
// Nothing here pays anything: balances are in-game and virtual.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/save/UserData.h"
#include "platform/engine/ResetHooks.h"
#include "platform/system/DateTime.h"
#include "tables/CashWithDrawConfig.h"

namespace BINGO::CashOutFlow {

inline constexpr const char* kSpeedUpAd = "提现任务3看广告";
inline constexpr const char* kLastTaskAd = "提现任务4看广告";
inline constexpr const char* kVirtualNote = "Balances here are in-game and virtual. Nothing is ever paid out.";

// The level's current task, or null before submission. A stored index outside the level's
// tasks reads as the nearest task.
const CashTask* CurrentTask(const CashWithDrawConfigData& row, const CashTaskData& data);
int CurrentTaskIndex(const CashWithDrawConfigData& row, const CashTaskData& data);
TaskType KindOf(const CashTask& task);

// When the current task started; a missing or unreadable stored time reads as `now`.
Platform::DateTime StartOf(const CashTaskData& data, Platform::DateTime now);
// Repairs an unreadable start time of a level in review to `now`; true when it did.
bool RepairStart(CashTaskData& data, Platform::DateTime now);

// Task 1 and 2: start + cashDay days.
Platform::DateTime TaskDeadline(const CashTask& task, Platform::DateTime start);
// The speed-up task: start + cashDay days - watchADTime x hoursPerAd hours.
Platform::DateTime SubTimeDeadline(const CashTask& task, Platform::DateTime start, int watchADTime, float hoursPerAd);
// The speed-up hours of the level's task `level` (GetSubTime, guarded: 1 for a bad index).
float SubTimeHours(const std::string& cashTaskLevel, int level);

// The last task's day: cashDay - whole days left, truncated toward zero.
int LastTaskDay(const CashTask& task, Platform::DateTime start, Platform::DateTime now);
// Whether the last task fails on day `d` with a draw `roll` in 1 ... 10.
bool LastTaskFails(int d, int roll);

// "{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s" and "{0:D2}:{1:D2}:{2:D2}:{3:D2}" of what is left (0 after).
std::string CountdownText(Platform::TimeSpan left);
std::string TileCountdownText(Platform::TimeSpan left);
// "$100", "$2,500": the cash text without ".00".
std::string AmountText(int cents);

// The stage analytics of a level (stage 1 ... 4); levels without a name send nothing.
void SendStage(const CashWithDrawConfigData& row, int stage);
// Told the name of every stage event sent (the bot's log, tests).
struct StageWatch {
  static inline std::function<void(const std::string&)> sent;

 private:
  static void Clear() { sent = {}; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};
// The event name a stage sends, empty when none ("task100_1", "A_task_2", ...).
std::string StageEventName(const CashWithDrawConfigData& row, int stage);

enum class SubmitResult { Submitted, EmptyAccount, NotEnough, AlreadySubmitted };
// Submits a level with an account name: checks the balance again, takes the amount once,
// starts task 1, stores the level and sends stage 1. A level already in review is left alone.
SubmitResult Submit(const CashWithDrawConfigData& row, CashTaskData& data, const std::string& account,
                    Platform::DateTime now);

// Moves a level in review to its next task (the last task stays last), sends `stage`.
void Advance(const CashWithDrawConfigData& row, CashTaskData& data, int stage, Platform::DateTime now);

struct StageMessage {
  std::string title;
  std::string text;
};
// The message of stage `stage` shown before the level enters task `next` (index).
StageMessage MessageFor(int stage, const CashWithDrawConfigData& row, int next);

}  // namespace BINGO::CashOutFlow
