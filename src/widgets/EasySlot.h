// A reel strip: the items (children of mContent, evenly spaced along one axis) run through the
// window (mContent's parent) one full cycle fast, one faster, then come to rest with the chosen
// item inside the window at a random offset. Vertical strips run down, horizontal ones left.
#pragma once

#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/ui/UIEvent.h"

namespace Platform {
class GameObject;
}

namespace V_Module {

enum class SlotType { Horizontal = 0, Vertical = 1 };

class EasySlot : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::GameObject> mContent;
  SlotType mSlotType = SlotType::Vertical;
  float mSpeed = 1;
  std::string mStartEase = "InQuad";
  std::string mCycleEase = "Linear";
  std::string mEndEase = "OutBack";

  // One-shot: cleared after they are called.
  Platform::UIEvent<> OnSpinStart;
  Platform::UIEvent<> OnSpinEnd;

  // Ignored while spinning or with no items; `result` is clamped to the items.
  void StartSpin(int result);
  bool IsSpinning() const { return spinning_; }
  int ItemCount() const;

  std::string_view TypeName() const override { return "EasySlot"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  float Axis(Platform::Vector2 v) const;
  void SetAxis(float value);
  // Distance between neighbouring items along the axis.
  float Spacing() const;
  // The axis position of item `index`'s centre in the window.
  float ItemInWindow(int index) const;
  float WindowSize() const;

  Platform::Sequence spin_;
  bool spinning_ = false;
};

}  // namespace V_Module
