// A timer on a UI element: a repeating cycle of timed activities, or a one-shot countdown to
// an end moment; either way it shows the time left in a text and/or single-digit texts.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/time/TimeFormat.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"

namespace Platform {
class Text;
class Image;
}  // namespace Platform

namespace BINGO {

struct PeriodCallback {
  float time = 0;
  std::function<void()> callback;
};

class TimeThing : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mTime;
  Platform::Ptr<Platform::Image> mIcon;
  TimeFormat mTimeFormat = TimeFormat::hh_mm_ss;
  std::vector<Platform::Ptr<Platform::Text>> mTimeText;
  bool IsPeriod = true;
  bool IsManually = false;
  std::vector<PeriodCallback> periodCallbacks;
  float periodStartDelay = 0;
  float periodEndDelay = 0;
  std::vector<std::function<void()>> OnceTimeEndCallback;
  Platform::DateTime EndTime;
  float onceTimeStartDelay = 0;
  float onceTimeEndDelay = 0;

  void SetEndTime(Platform::DateTime dt) { EndTime = dt; }
  void SetPeriodStartDelay(float s) { periodStartDelay = s; }
  void SetPeriodEndDelay(float s) { periodEndDelay = s; }
  void SetOnceTimeStartDelay(float s) { onceTimeStartDelay = s; }
  void SetOnceTimeEndDelay(float s) { onceTimeEndDelay = s; }

  void AddNewPeriodActivity(float time, std::function<void()> action);
  void AddNewPeriodActivity(const std::vector<std::pair<float, std::function<void()>>>& activities);
  void AddNewPeriodActivity(PeriodCallback activity);
  void RemovePeriodActivity();
  void RemovePeriodActivity(int idx);
  // (Re)starts the cycle; nothing unless IsPeriod.
  void StartPeriod();

  void AddTimeEndCallback(std::function<void()> action);
  void RemoveAllTimeEndCallback();
  // (Re)starts the countdown; nothing when IsPeriod. An EndTime already reached calls the
  // listeners at once.
  void StartOnceTime();
  // Stops a running countdown without calling its listeners.
  void StopOnceTime();

  // Shows `seconds` truncated to whole seconds, while the main text exists and is active.
  void UpdateTime(float seconds);
  void UpdateTime(Platform::TimeSpan ts);

  void OnEnable() override;
  void OnDisable() override;
  void Fields(Platform::FieldVisitor& v) override;
  std::string_view TypeName() const override { return "TimeThing"; }

 private:
  Platform::Routine RunPeriod();
  Platform::Routine RunOnceTime();
  void CallTimeEnd();

  Platform::RoutineHandle periodRoutine_;
  Platform::RoutineHandle onceRoutine_;
};

}  // namespace BINGO
