/*
 * Builds the segments of a wheel and turns its disc to a chosen one. StartSpin fixes the final
 * angle before anything moves, tells the start listeners, then runs a tween whose end puts the
 * disc on that angle and tells the end listeners. isSpinning_ covers that whole span and turns
 * away further spins.
 */
#include "minigames/EasyWheel.h"

#include <string>

#include "basics/RandomChoice.h"
#include "minigames/EasyWheelRules.h"
#include "minigames/WheelItem.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Button.h"

namespace V_Module::Wheel {

void EasyWheel::Fields(Platform::FieldVisitor& v) {
  v.Field("mWheelItemTemplate", mWheelItemTemplate);
  v.Field("mWheelItemRoot", mWheelItemRoot);
  v.Field("mPanel", mPanel);
  v.Field("mStartButton", mStartButton);
  v.Field("MaxItemCount", MaxItemCount);
  v.Field("SpinTime", SpinTime);
}

void EasyWheel::Awake() {
  BuildItems();
  if (mStartButton) {
    Platform::Ptr<EasyWheel> self = this;
    mStartButton->onClick.AddListener([self] {
      if (self.IsAlive() && self->MaxItemCount > 0) self->StartSpin(BINGO::RandomChoice::RandInt(1, self->MaxItemCount));
    });
  }
}

void EasyWheel::BuildItems() {
  if (!mWheelItemTemplate) return;
  Platform::GameObject* root = mWheelItemRoot ? mWheelItemRoot.Get() : gameObject();
  for (int i = 0; i < MaxItemCount; ++i) {
    Platform::GameObject* made = Platform::Instantiate(*mWheelItemTemplate, root);
    WheelItem* item = made ? made->GetComponent<WheelItem>() : nullptr;
    // A template that yields no WheelItem ends the build, since further copies would fail too;
    // wheelItems then holds fewer than MaxItemCount entries.
    if (!item) {
      if (made) Platform::Destroy(made);
      Platform::Log::Warn("EasyWheel: " + mWheelItemTemplate->name() + " makes no WheelItem");
      return;
    }
    made->transform().localRotation = EasyWheelRules::SegmentAngle(i, MaxItemCount);
    wheelItems.emplace_back(item);
    item->InitItem(i + 1);
  }
}

void EasyWheel::StartSpin(int index) {
  if (isSpinning_ || MaxItemCount <= 0) return;
  isSpinning_ = true;
  // With 8 segments of 45 degrees the margin keeps the pointer at least 4.5 degrees from a border.
  // Segment 3 with u = 0.5 gives a target of -3510.
  const float u = BINGO::RandomChoice::RandFloat(kBorderMargin, 1 - kBorderMargin);
  const float target = EasyWheelRules::TargetAngle(index, MaxItemCount, u);
  // isSpinning_ is already true, so a start listener that calls StartSpin again is ignored.
  Call(OnSpinStart);
  Platform::Ptr<EasyWheel> self = this;
  // A turn cut short (its tween killed) still ends on the chosen segment.
  auto done = [self, target] {
    if (!self.IsAlive() || !self->isSpinning_) return;
    if (self->mPanel) self->mPanel->transform().localRotation = target;
    // Cleared before the end listeners run, so one of them may start the next spin.
    self->isSpinning_ = false;
    Call(self->OnSpinEnd);
  };
  if (mPanel) {
    auto& disc = mPanel->transform();
    // Without this, a disc resting at -3510 would move only 90 degrees to reach -3600. Brought
    // back to -270 first, it turns 3330 degrees.
    disc.localRotation = EasyWheelRules::WithinOneTurn(disc.localRotation);
    Platform::DORotate(disc, target, SpinTime).SetEase(Platform::Ease::InOutCirc).OnKill(done);
  } else {
    // With no disc to turn, a plain delay still delivers the end event after the same time.
    Platform::Tween::Delay(SpinTime).SetTarget(gameObject()).OnKill(done);
  }
  Platform::Log::Info("////////////" + std::to_string(index));
}

int EasyWheel::SegmentUnderPointer() const {
  return EasyWheelRules::SegmentUnderPointer(mPanel ? mPanel->transform().localRotation : 0, MaxItemCount);
}

void EasyWheel::Call(const std::vector<std::function<void()>>& listeners) {
  // Walks a copy, because a listener may add to or clear the list while it runs.
  const auto copy = listeners;
  for (const auto& listener : copy)
    if (listener) listener();
}

}  // namespace V_Module::Wheel
