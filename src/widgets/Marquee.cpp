/*
 * Runs a highlight round a ring of slots and stops it on a target chosen in advance. StartDraw
 * gathers the slots and has Path list the stops, Run lights them one by one with the waits from
 * StepWait, and Finish marks the target and reports the end. OnDisable goes through Finish too, so
 * a draw cut short still gives its result.
 */
#include "widgets/Marquee.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "widgets/MarqueeItem.h"

namespace V_Module {

void Marquee::Fields(Platform::FieldVisitor& v) {
  v.Field("mMarqueeItems", mMarqueeItems);
  v.Field("mSpinTime", mSpinTime);
  v.Field("mSpeedTransitionCount", mSpeedTransitionCount);
  v.Field("mRecycleTimes", mRecycleTimes);
}

std::vector<int> Marquee::Path(int slots, int target, int speedTransitionCount, int recycleTimes) {
  if (slots <= 0 || target < 0 || target >= slots) return {};
  const int c = std::max(speedTransitionCount, 0);
  // Whole laps are added until they exceed both speed changes together, which keeps the two from
  // overlapping. With 8 slots, 5 transition steps, 2 extra laps and target 3: 16 + 16 + 3 = 35, so
  // the path has 36 entries and ends on 35 % 8 = 3.
  int count = 0;
  while (count <= 2 * c) count += slots;
  count = target + count + slots * std::max(recycleTimes, 0);
  std::vector<int> path;
  path.reserve(count + 1);
  for (int step = 0; step <= count; ++step) path.push_back(step % slots);
  return path;
}

float Marquee::StepWait(int step, int length, int speedTransitionCount, Platform::Vector2 spinTime) {
  // Limited to half the path, so speeding up and slowing down cannot claim the same step.
  const int c = std::clamp(speedTransitionCount, 0, length / 2);
  // One transition step has nothing to spread the change over.
  const float d = c > 1 ? (spinTime.y - spinTime.x) / static_cast<float>(c - 1) : 0;
  // With waits from 0.3 down to 0.05 over 5 steps, d is 0.0625: step 0 waits 0.3, step 1 0.2375
  // and step 4 0.05. The tail climbs back the same way.
  if (step < c) return spinTime.y - d * static_cast<float>(step);
  const int fromTail = step - (length - c);
  if (fromTail >= 0) return spinTime.x + d * static_cast<float>(fromTail);
  return spinTime.x;
}

bool Marquee::StartDraw(int itemIndex) {
  if (IsSpinning) return false;
  std::vector<MarqueeItem*> slots;
  MarqueeItem* target = nullptr;
  for (const auto& item : mMarqueeItems) {
    if (!item) continue;
    // The target skips the claimed test. If several slots carry the index, the last in the list is
    // the target and the earlier ones are left out of the run.
    if (item->ItemIndex() == itemIndex) target = item.Get();
    else if (!item->IsClaimed()) slots.push_back(item.Get());
  }
  if (!target) {
    Platform::Log::Error("Marquee {}: no slot has the item index {}", gameObject()->HierarchyPath(), itemIndex);
    return false;
  }
  slots.push_back(target);
  std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->ItemIndex() < b->ItemIndex(); });
  // The place among the slots that take part, not the item index: with 1 and 2 claimed, target 5
  // in a ring of 0, 3, 4, 5 is at position 3.
  const int position = static_cast<int>(std::find(slots.begin(), slots.end(), target) - slots.begin());

  if (OnSpinStart) OnSpinStart();
  IsSpinning = true;
  for (auto* slot : slots) slot->SetSelect(false);
  const std::vector<int> steps = Path(static_cast<int>(slots.size()), position, mSpeedTransitionCount, mRecycleTimes);
  // The number of moves, one less than the slots lit.
  recycleItemCount = static_cast<int>(steps.size()) - 1;
  std::vector<MarqueeItem*> path;
  path.reserve(steps.size());
  for (int at : steps) path.push_back(slots[at]);
  // Both are stored before the run starts, because Finish reads them.
  target_ = target;
  targetIndex_ = itemIndex;
  run_ = StartCoroutine(Run(std::move(path), itemIndex));
  return true;
}

Platform::Routine Marquee::Run(std::vector<MarqueeItem*> path, int /*itemIndex*/) {
  const int length = static_cast<int>(path.size());
  const int c = std::clamp(mSpeedTransitionCount, 0, length / 2);
  for (int step = 0; step < length; ++step) {
    // A frame between speeding up, full speed and slowing down.
    if (step == 0 || step == c || step == length - c) co_await Platform::Wait::Frame();
    Platform::Ptr<MarqueeItem> slot = path[step];
    if (slot) slot->Shine();
    // The last slot is waited on too, so Finish comes after its pause.
    co_await Platform::Wait::Seconds(StepWait(step, length, mSpeedTransitionCount, mSpinTime));
  }
  Finish();
}

void Marquee::Finish() {
  // The draw's state is cleared before OnSpinEnd, so that callback may start another draw. The
  // callback gets its index even if the target slot is gone.
  run_ = {};
  IsSpinning = false;
  if (target_) target_->SetSelect(true);
  target_ = nullptr;
  if (OnSpinEnd) OnSpinEnd(targetIndex_);
}

void Marquee::OnDisable() {
  // A draw that was paid for ends on its slot even when the ring goes away mid-run.
  if (!IsSpinning) return;
  // Stopped first, so the run cannot reach Finish a second time.
  if (run_.IsRunning()) StopCoroutine(run_);
  Finish();
}

}  // namespace V_Module
