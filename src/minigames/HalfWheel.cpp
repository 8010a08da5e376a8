/*
 * Builds the fan of segments in Awake, then moves the pointer each frame while the sweep runs.
 * StopSpin only flips flags; the next Update turns the frozen rotation into a segment number and
 * calls the listeners, so they run from the frame loop and not inside the caller of StopSpin.
 */
#include "minigames/HalfWheel.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"
#include "platform/engine/Time.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"

namespace BINGO {

void HalfWheelItem::Fields(Platform::FieldVisitor& v) { v.Field("mText", mText); }

void HalfWheelItem::InitItem(int index) {
  itemIndex = index;
  for (const auto& listener : onItemInit) listener(index);
}

void HalfWheel::Fields(Platform::FieldVisitor& v) {
  v.Field("mItemCount", mItemCount);
  v.Field("mSpinSpeed", mSpinSpeed);
  v.Field("mPointer", mPointer);
  v.Field("mItemTemplate", mItemTemplate);
  v.Field("mItemRoot", mItemRoot);
}

void HalfWheel::Awake() {
  if (!mItemTemplate) return;
  Platform::GameObject* root = mItemRoot ? mItemRoot.Get() : gameObject();
  for (int i = 0; i < mItemCount; ++i) {
    Platform::GameObject* made = Platform::Instantiate(*mItemTemplate, root);
    HalfWheelItem* item = made ? made->GetComponent<HalfWheelItem>() : nullptr;
    // A template without a HalfWheelItem ends the build, so mItems can be shorter than mItemCount.
    if (!item) {
      if (made) Platform::Destroy(made);
      return;
    }
    made->transform().localRotation = HalfWheelRules::SegmentAngle(i, mItemCount);
    mItems.emplace_back(item);
    item->InitItem(i + 1);
  }
}

void HalfWheel::OnEnable() {
  isSpinning = true;
  // A stop that was not reported before the wheel was hidden is dropped.
  stopPending_ = false;
  sweep_ = {};
  ShowPointer();
}

void HalfWheel::ShowPointer() {
  if (mPointer) mPointer->transform().localRotation = sweep_.PointerAngle();
}

void HalfWheel::Update() {
  if (isSpinning) {
    sweep_.Step(Platform::Time::deltaTime, mSpinSpeed);
    ShowPointer();
    return;
  }
  if (!stopPending_) return;
  stopPending_ = false;
  const int index = HalfWheelRules::StopIndex(sweep_.rotation, mItemCount);
  // Looping over a copy lets a listener add another one without invalidating the iteration.
  const auto listeners = onSpinStopped;
  for (const auto& listener : listeners) listener(index);
}

void HalfWheel::StopSpin() {
  if (!isSpinning) return;
  isSpinning = false;
  stopPending_ = true;
}

// Listeners stay for the wheel's lifetime, and one added twice is called twice.
void HalfWheel::AddSpinStoppedEvent(std::function<void(int)> listener) {
  if (listener) onSpinStopped.push_back(std::move(listener));
}

}  // namespace BINGO
