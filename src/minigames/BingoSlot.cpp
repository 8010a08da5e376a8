/*
 * Starts and stops one reel through animator triggers. The icon is chosen when the reel has
 * stopped, either by the animation's message or at once without an animator, so the reward kind
 * must be set before then.
 */
#include "minigames/BingoSlot.h"

#include "core/Extension.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "rewards/RewardSprites.h"

namespace BINGO {

BingoSlot::BingoSlot() { AddMessageHandler("OnSpinStopped", [this] { OnSpinStopped(); }); }

void BingoSlot::Fields(Platform::FieldVisitor& v) {
  v.Field("mEndImage", mEndImage);
  v.Field("mAnimator", mAnimator);
}

void BingoSlot::StartSpin() {
  stopped_ = false;
  if (mAnimator.IsAlive() && mAnimator->controller) mAnimator->SetTrigger("StartSpin");
}

void BingoSlot::StopSpin() {
  if (mAnimator.IsAlive() && mAnimator->controller) {
    mAnimator->SetTrigger("StopSpin");
    return;
  }
  // No reel animation: it stops at once.
  OnSpinStopped();
}

void BingoSlot::OnSpinStopped() {
  stopped_ = true;
  // The stopped flag is already set here, so a reel without an end image still counts as stopped.
  if (!mEndImage) return;
  mEndImage->sprite = RewardSprites::DisplayIcon(rewardType);
  Extension::SetImageScaleMaxSize(mEndImage.Get(), {kIconBox, kIconBox});
}

}  // namespace BINGO
