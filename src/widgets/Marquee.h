// The draw ring: a highlight runs round the slots, speeding up, lapping and slowing down,
// and stops on the slot the caller chose before it started.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"

namespace V_Module {

class MarqueeItem;

class Marquee : public Platform::Behaviour {
 public:
  std::vector<Platform::Ptr<MarqueeItem>> mMarqueeItems;
  Platform::Vector2 mSpinTime{0.05f, 0.3f};  // x: wait at full speed, y: at the slowest step
  int mSpeedTransitionCount = 5;
  int mRecycleTimes = 2;

  int recycleItemCount = 0;
  std::function<void()> OnSpinStart;
  std::function<void(int)> OnSpinEnd;
  bool IsSpinning = false;

  // Starts a draw that ends on the slot whose item index is `itemIndex`; false (and nothing
  // runs) while a draw runs or when no slot has that index. A slot marked claimed still takes
  // the highlight when it is the target.
  bool StartDraw(int itemIndex);

  // The path of a draw over `slots` slots ending on position `target`: the positions the
  // highlight visits, in order; its last entry is the target.
  static std::vector<int> Path(int slots, int target, int speedTransitionCount, int recycleTimes);
  // The wait after step `step` of a path of `length` steps.
  static float StepWait(int step, int length, int speedTransitionCount, Platform::Vector2 spinTime);

  std::string_view TypeName() const override { return "Marquee"; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnDisable() override;

 private:
  Platform::Routine Run(std::vector<MarqueeItem*> path, int itemIndex);
  void Finish();

  Platform::RoutineHandle run_;
  Platform::Ptr<MarqueeItem> target_;
  int targetIndex_ = -1;
};

}  // namespace V_Module
