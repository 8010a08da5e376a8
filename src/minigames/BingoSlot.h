// One reel of the slot machine: spins and stops through its animator, and shows the icon of
// its reward kind once the stop animation has ended.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"

namespace Platform {
class Animator;
class Image;
}  // namespace Platform

namespace BINGO {

class BingoSlot : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mEndImage;
  Platform::Ptr<Platform::Animator> mAnimator;  // triggers "StartSpin", "StopSpin"
  RewardType rewardType = RewardType::Null;

  static constexpr float kIconBox = 200;

  BingoSlot();

  void SetRewardType(RewardType type) { rewardType = type; }
  void StartSpin();
  void StopSpin();
  // The end of the stop animation.
  void OnSpinStopped();
  bool IsStopped() const { return stopped_; }

  std::string_view TypeName() const override { return "BingoSlot"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  bool stopped_ = false;
};

}  // namespace BINGO
