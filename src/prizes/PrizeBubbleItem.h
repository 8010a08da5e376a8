// A prize bubble of the prize screen: one of today's bubble entries, bobbing up and down;
// collected, it fades and shrinks away.
#pragma once

#include <functional>
#include <vector>

#include "core/save/ItemData_Prize.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace BINGO {

class PrizeBubbleItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Button> mButton;
  Platform::Ptr<Platform::Image> mPrizeImage;
  Platform::Ptr<Platform::Text> mCountText;
  std::vector<Platform::Ptr<Platform::Image>> mImages;  // faded out when collected
  float mDisappearTime = 0.4f;
  bool IsMove = true;

  std::function<void(PrizeBubbleItem&)> onClick;

  // Shows `entry` (slot `slot` of today's bubbles), or hides the bubble without one.
  void Bind(const ItemData_Prize::Jackpot* entry, int slot);
  const ItemData_Prize::Jackpot& Entry() const { return entry_; }
  int Slot() const { return slot_; }
  bool IsPresent() const { return present_; }
  // The button goes dead, the images fade, the button shrinks to 0; then the bubble is gone.
  void Disappear();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "PrizeBubbleItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Bob();
  ItemData_Prize::Jackpot entry_;
  int slot_ = -1;
  bool present_ = false;
  Platform::Vector2 home_;
  Platform::Vector2 imageSize_;
  Platform::RoutineHandle bob_;
};

}  // namespace BINGO
