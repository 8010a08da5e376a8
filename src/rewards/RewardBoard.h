// A pooled pop-up counter for a reward kind without a permanent counter: shows the kind's
// icon, rolls up the amount won, shows the new total, then plays its hide animation, whose
// end frees the board again.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"

namespace Platform {
class Animator;
class Image;
class RectTransform;
}  // namespace Platform
namespace V_Module {
class RollNum;
}

namespace BINGO {

class RewardBoard : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<V_Module::RollNum> mRollNum;
  Platform::Ptr<Platform::Animator> mAnimator;  // trigger "Hide"; the hide clip ends in OnHideAniEnd
  RewardType rewardType = RewardType::Null;

  static constexpr float kIconBox = 100;
  static constexpr float kRollDelay = 1;   // before the roll starts
  static constexpr float kTotalAfter = 1;  // from the roll's start to the total
  static constexpr float kHideAfter = 2;   // from the roll's start to the hide
  static constexpr float kPopTime = 0.4f;
  static constexpr float kPopScale = 1.5f;

  RewardBoard();

  Platform::RectTransform* mIconTrans() const;
  RewardType mBoardRewardType() const { return rewardType; }

  void UpdateBoard(RewardType type, double offset);
  void HideBoard();
  void OnHideAniEnd();

  std::string_view TypeName() const override { return "RewardBoard"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Count(RewardType type, double offset);
  Platform::RoutineHandle count_;
};

}  // namespace BINGO
