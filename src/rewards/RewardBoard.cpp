/*
 * Runs one showing of a counter board, from the icon and the roll to the total and the hiding.
 * UpdateBoard prepares the display and starts the Count routine, which times the later steps and
 * ends in HideBoard. The board deactivates itself in OnHideAniEnd, reached through the animation's
 * message or directly when there is no controller.
 */
#include "rewards/RewardBoard.h"

#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardDisplayRules.h"
#include "rewards/RewardSprites.h"
#include "widgets/RollNum.h"

namespace BINGO {

namespace Wait = Platform::Wait;

// Lets the hide clip reach the method by its name, so the string must match the clip's event.
RewardBoard::RewardBoard() { AddMessageHandler("OnHideAniEnd", [this] { OnHideAniEnd(); }); }

void RewardBoard::Fields(Platform::FieldVisitor& v) {
  v.Field("mIcon", mIcon);
  v.Field("mRollNum", mRollNum);
  v.Field("mAnimator", mAnimator);
}

Platform::RectTransform* RewardBoard::mIconTrans() const { return mIcon ? &mIcon->transform() : nullptr; }

void RewardBoard::UpdateBoard(RewardType type, double offset) {
  rewardType = type;
  if (mIcon) {
    mIcon->sprite = RewardSprites::Icon(type);
    Extension::SetImageScaleMaxSize(mIcon.Get(), {kIconBox, kIconBox});
  }
  const BoardRollStyle style = BoardRollStyleFor(type, offset, SaveManager::GetItem<float>(type));
  if (mRollNum) {
    mRollNum->SetRollStepPerFrame(style.speed);
    mRollNum->SetNumFormat(style.format);
    mRollNum->SetNum(0);
    if (mRollNum->mNum) mRollNum->mNum->transform().localScale = {1, 1};
  }
  // A board reused before its last showing ended must drop the old routine, which would otherwise
  // hide it too early.
  count_.Stop();
  count_ = StartCoroutine(Count(type, offset));
}

// With the present constants the roll starts at 1 s, the pop at 2 s and the hide at 3 s. The pop
// needs 0.4 s each way, so it is over by 2.8 s, before the hide.
Platform::Routine RewardBoard::Count(RewardType type, double offset) {
  co_await Wait::Seconds(kRollDelay);
  if (mRollNum) mRollNum->StartRollOffset(static_cast<float>(BoardRollOffset(type, offset)));
  co_await Wait::Seconds(kTotalAfter);
  if (mRollNum && mRollNum->mNum) {
    Platform::Ptr<V_Module::RollNum> roll = mRollNum;
    // The callback holds its own pointer to the counter and tests it again, as the counter may be
    // gone when the tween completes.
    Platform::DOScale(mRollNum->mNum->transform(), kPopScale, kPopTime).OnComplete([roll, type] {
      if (!roll || !roll->mNum) return;
      roll->SetNum(SaveManager::GetItem<float>(type));
      roll->StartRollOffset(0);  // ends a roll still running, at the total
      Platform::DOScale(roll->mNum->transform(), 1.f, kPopTime);
    });
  }
  co_await Wait::Seconds(kHideAfter - kTotalAfter);
  HideBoard();
}

void RewardBoard::HideBoard() {
  if (mAnimator.IsAlive() && mAnimator->controller) {
    mAnimator->SetTrigger("Hide");
    return;
  }
  // Without a hide animation the board is free at once.
  OnHideAniEnd();
}

void RewardBoard::OnHideAniEnd() { gameObject()->SetActive(false); }

}  // namespace BINGO
