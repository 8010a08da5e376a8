/*
 * Runs either an endless cycle of timed activities or one countdown to a fixed moment, as
 * coroutines that refresh the text each frame. IsPeriod decides which, as StartPeriod and
 * StartOnceTime each return early in the other mode. The cycle subtracts frame times, while the
 * countdown compares the clock with EndTime, so EndTime has to be set before StartOnceTime.
 * Disabling the component stops both coroutines.
 */
#include "core/time/TimeThing.h"

#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace BINGO {

// EndTime and the two callback lists are not passed here, so they have to be set from code.
void TimeThing::Fields(Platform::FieldVisitor& v) {
  v.Field("mTime", mTime);
  v.Field("mIcon", mIcon);
  v.Field("mTimeFormat", mTimeFormat);
  v.Field("mTimeText", mTimeText);
  v.Field("IsPeriod", IsPeriod);
  v.Field("IsManually", IsManually);
  v.Field("periodStartDelay", periodStartDelay);
  v.Field("periodEndDelay", periodEndDelay);
  v.Field("onceTimeStartDelay", onceTimeStartDelay);
  v.Field("onceTimeEndDelay", onceTimeEndDelay);
}

void TimeThing::AddNewPeriodActivity(float time, std::function<void()> action) {
  periodCallbacks.push_back({time, std::move(action)});
}

void TimeThing::AddNewPeriodActivity(const std::vector<std::pair<float, std::function<void()>>>& activities) {
  for (const auto& [time, action] : activities) periodCallbacks.push_back({time, action});
}

void TimeThing::AddNewPeriodActivity(PeriodCallback activity) { periodCallbacks.push_back(std::move(activity)); }

void TimeThing::RemovePeriodActivity() { periodCallbacks.clear(); }

void TimeThing::RemovePeriodActivity(int idx) {
  // An index outside the list is ignored; the cast keeps the comparison signed.
  if (idx >= 0 && idx < static_cast<int>(periodCallbacks.size())) periodCallbacks.erase(periodCallbacks.begin() + idx);
}

void TimeThing::StartPeriod() {
  if (!IsPeriod) return;
  // Stops the earlier cycle first, otherwise two would run over the same list and text.
  StopCoroutine(periodRoutine_);
  periodRoutine_ = StartCoroutine(RunPeriod());
}

Platform::Routine TimeThing::RunPeriod() {
  co_await Platform::Wait::Seconds(periodStartDelay);
  while (true) {
    for (size_t i = 0; i < periodCallbacks.size(); ++i) {
      // A copy, so counting down leaves the stored time ready for the next round.
      float t = periodCallbacks[i].time;
      while (t > 0) {
        t -= Platform::Time::deltaTime;
        // The last step can fall slightly below zero; -0.01 truncates to 0.
        UpdateTime(t);
        co_await Platform::Wait::EndOfFrame();
      }
      UpdateTime(0.f);
      // The list may have shrunk while the coroutine waited, so the index is checked again.
      if (i < periodCallbacks.size()) {
        // Copied before the call, since a callback that clears the list would otherwise destroy
        // itself while running.
        const auto callback = periodCallbacks[i].callback;
        if (callback) callback();
      }
    }
    // With an empty list or zero times nothing above suspends; this wait makes each round of the
    // endless loop give up the frame.
    co_await Platform::Wait::EndOfFrame();
    co_await Platform::Wait::Seconds(periodEndDelay);
  }
}

void TimeThing::AddTimeEndCallback(std::function<void()> action) { OnceTimeEndCallback.push_back(std::move(action)); }

void TimeThing::RemoveAllTimeEndCallback() { OnceTimeEndCallback.clear(); }

void TimeThing::CallTimeEnd() {
  // Iterates over a copy, so a listener may add or remove listeners; the change counts from the
  // next call.
  const auto listeners = OnceTimeEndCallback;
  for (const auto& listener : listeners)
    if (listener) listener();
}

void TimeThing::StartOnceTime() {
  if (IsPeriod) return;
  // A moment already reached skips both delays.
  if (Platform::Clock::Now() >= EndTime) {
    UpdateTime(0.f);
    CallTimeEnd();
    return;
  }
  StopOnceTime();
  onceRoutine_ = StartCoroutine(RunOnceTime());
}

void TimeThing::StopOnceTime() { StopCoroutine(onceRoutine_); }

Platform::Routine TimeThing::RunOnceTime() {
  co_await Platform::Wait::Seconds(onceTimeStartDelay);
  // EndTime is read again each frame, so changing it during a run moves the end.
  while (Platform::Clock::Now() < EndTime) {
    // Now minus EndTime is negative before the end; Duration turns -90 seconds into 90.
    UpdateTime((Platform::Clock::Now() - EndTime).Duration());
    co_await Platform::Wait::EndOfFrame();
  }
  co_await Platform::Wait::Seconds(onceTimeEndDelay);
  CallTimeEnd();
}

namespace {
// Active in the hierarchy, read from the flags themselves (a parent being activated has not
// told its children yet while its own OnEnable runs).
bool IsShown(const Platform::GameObject* object) {
  // Walks up to the root; one inactive ancestor is enough for false.
  for (; object; object = object->parent())
    if (!object->activeSelf()) return false;
  return true;
}
}  // namespace

void TimeThing::UpdateTime(float seconds) {
  Platform::Text* text = mTime.Get();
  // A missing or hidden main text skips the digit texts as well.
  if (!text || !IsShown(text->gameObject())) return;
  UpdateTime(Platform::TimeSpan(static_cast<int64_t>(std::trunc(seconds)) * Platform::TimeSpan::TicksPerSecond));
}

void TimeThing::UpdateTime(Platform::TimeSpan ts) {
  const TimeText shown = FormatTime(ts, mTimeFormat);
  if (Platform::Text* text = mTime.Get()) text->text = shown.main;
  // Digits are written only when the counts match: hh_mm_ss yields six below 100 hours, so
  // mTimeText needs six entries.
  if (shown.digits.empty() || shown.digits.size() != mTimeText.size()) return;
  for (size_t i = 0; i < mTimeText.size(); ++i)
    if (Platform::Text* digit = mTimeText[i].Get()) digit->text = std::to_string(shown.digits[i]);
}

void TimeThing::OnEnable() {
  if (IsManually) return;
  // Both are called, but their opposite IsPeriod checks let only one act.
  StartPeriod();
  StartOnceTime();
}

void TimeThing::OnDisable() {
  // Also ends a run that was started manually. An automatic cycle begins again from its start
  // delay when re-enabled.
  StopCoroutine(periodRoutine_);
  StopCoroutine(onceRoutine_);
}

}  // namespace BINGO
