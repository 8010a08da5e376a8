/*
 * Spins a strip of items by moving its content along one axis in three tweened legs and lands on a
 * chosen item. StartSpin measures the strip in its current place, works out the resting position
 * and queues the legs in one sequence. spinning_ stays true from the start until the last leg is
 * done and turns further calls away meanwhile.
 */
#include "widgets/EasySlot.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace V_Module {

using Platform::Vector2;

namespace {

// A misspelt ease name costs a warning, not the spin.
Platform::Ease EaseNamed(const std::string& name) {
  if (auto ease = Platform::Easing::FromName(name)) return *ease;
  Platform::Log::Warn("EasySlot: unknown ease \"{}\", using Linear", name);
  return Platform::Ease::Linear;
}

}  // namespace

void EasySlot::Fields(Platform::FieldVisitor& v) {
  v.Field("mContent", mContent);
  v.Field("mSlotType", mSlotType);
  v.Field("mSpeed", mSpeed);
  v.Field("mStartEase", mStartEase);
  v.Field("mCycleEase", mCycleEase);
  v.Field("mEndEase", mEndEase);
}

int EasySlot::ItemCount() const { return mContent ? mContent->childCount() : 0; }

float EasySlot::Axis(Vector2 v) const { return mSlotType == SlotType::Vertical ? v.y : v.x; }

void EasySlot::SetAxis(float value) {
  auto& p = mContent->transform().anchoredPosition;
  (mSlotType == SlotType::Vertical ? p.y : p.x) = value;
}

// Measured between the origins of the first two items in content space. A single item, or two at
// the same place, falls back to the first item's size.
float EasySlot::Spacing() const {
  const int n = ItemCount();
  if (n >= 2) {
    const float d = std::abs(Axis(mContent->GetChild(1)->transform().LocalToParent().Apply({0, 0})) -
                             Axis(mContent->GetChild(0)->transform().LocalToParent().Apply({0, 0})));
    if (d > 0) return d;
  }
  return n > 0 ? Axis(mContent->GetChild(0)->transform().size()) : 0;
}

// Maps the item's centre through the content into the window's space, so the result shifts with
// the content's current position.
float EasySlot::ItemInWindow(int index) const {
  const auto& item = mContent->GetChild(index)->transform();
  const Vector2 inContent = item.LocalToParent().Apply(item.rect().center());
  return Axis(mContent->transform().LocalToParent().Apply(inContent));
}

float EasySlot::WindowSize() const {
  const Platform::GameObject* window = mContent->parent();
  return window ? Axis(window->transform().size()) : 0;
}

void EasySlot::StartSpin(int result) {
  if (spinning_) return;
  const int n = ItemCount();
  if (n == 0) {
    Platform::Log::Warn("EasySlot {}: no items to spin", gameObject()->HierarchyPath());
    return;
  }
  // Set before the event, so a listener that calls StartSpin again is ignored.
  spinning_ = true;
  OnSpinStart.Invoke();
  OnSpinStart.RemoveAllListeners();

  result = std::clamp(result, 0, n - 1);
  const float speed = mSpeed > 0 ? mSpeed : 1;
  const float start = Axis(mContent->transform().anchoredPosition);
  // One full lap: 5 items 100 apart give 500.
  const float cycle = Spacing() * static_cast<float>(n);
  const float itemSize = Axis(mContent->GetChild(result)->transform().size());
  // How far the item may rest off centre and still fit whole: a window of 300 and an item of 100
  // leave 100 either way. An item larger than the window gets no offset.
  const float room = std::max(0.f, (WindowSize() - itemSize) / 2);
  const float offset = Platform::Random::Range(-room, room);
  // ItemInWindow was measured with the strip at start, so the difference is the exact shift
  // needed: start 0, item at 250 and offset 30 give -220, which puts the item at 30.
  const float rest = start + (offset - ItemInWindow(result));

  // Each leg runs from where the strip stands when the leg begins.
  auto run = [this](float to, float seconds, Platform::Ease ease) {
    return Platform::Tween::To([this] { return Axis(mContent->transform().anchoredPosition); },
                               [this](float v) { SetAxis(v); }, to, seconds)
        .SetEase(ease);
  };
  spin_ = Platform::Sequence::Create();
  // The strip is put back to start after each of the first two legs, so both cover one lap and the
  // last leg sets off from the place rest was computed for. At speed 2 the legs take 1, 0.35 and 1
  // seconds.
  spin_.Append(run(start - cycle, 2 / speed, EaseNamed(mStartEase)))
      .AppendCallback([this, start] { SetAxis(start); })
      .Append(run(start - cycle, 0.7f / speed, EaseNamed(mCycleEase)))
      .AppendCallback([this, start] { SetAxis(start); })
      .Append(run(rest, 2 / speed, EaseNamed(mEndEase)))
      .AppendCallback([this] {
        // Cleared before the event, so a listener may start the next spin.
        spinning_ = false;
        OnSpinEnd.Invoke();
        OnSpinEnd.RemoveAllListeners();
      })
      .SetTarget(this);
}

}  // namespace V_Module
