/*
 * Shows the reward that InitPanel stored in statics, so that call must come before the panel is
 * enabled. OnEnable reopens the claim, has ShowReward fill in the picture, amounts and positions,
 * and then decides whether the cash bar is visible. The claim button leads to OnClaim, which
 * grants ClaimCount() and hides the panel.
 */
#include "rewards/AwardBigWinPanel.h"

#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "basics/text/Format.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardSprites.h"
#include "widgets/Progress.h"

namespace BINGO {

namespace {

bool IsCashKind(RewardType type) {
  return type == RewardType::Cash || type == RewardType::Amazon || type == RewardType::Walmart;
}

void SetLocalY(Platform::GameObject* object, float y) {
  if (object) object->transform().anchoredPosition.y = y;
}

}  // namespace

void AwardBigWinPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mAwardImage", mAwardImage);
  v.Field("mCountText", mCountText);
  v.Field("mClaimButton", mClaimButton);
  v.Field("mClaimText", mClaimText);
  v.Field("mProgress", mProgress);
  v.Field("mProgressText", mProgressText);
  v.Field("mCashCardAnimator", mCashCardAnimator);
  v.Field("mFX", mFX);
  v.Field("mGuideArrow", mGuideArrow);
}

void AwardBigWinPanel::InitPanel(RewardType type, float count, bool showBoxGuide) {
  rewardType = type;
  rewardCount = count;
  isShowBoxGuide = showBoxGuide;
}

void AwardBigWinPanel::Awake() {
  // Read before ShowReward fits the first sprite, so each showing is fitted to the layout's size,
  // whatever an earlier fit did to the image.
  if (mAwardImage) awardSize_ = mAwardImage->transform().size();
  Panel::Awake();
}

void AwardBigWinPanel::InitButton() {
  if (mClaimButton) Extension::AddClickEvent(mClaimButton.Get(), [this] { OnClaim(); });
}

void AwardBigWinPanel::OnEnable() {
  Panel::OnEnable();
  claimed_ = false;
  AudioManager::PlayAudio(AudioClipName::ClaimRewardPanel, false);
  if (mProgress) mProgress->InitSlider(0);
  ShowReward();
  if (mProgress) mProgress->gameObject()->SetActive(SaveManager::IsCashoutDownload());
}

void AwardBigWinPanel::ShowReward() {
  if (mAwardImage) {
    mAwardImage->sprite = RewardSprites::DisplayIcon(rewardType);
    Extension::SetImageScaleMaxSize(mAwardImage.Get(), awardSize_);
  }
  const int whole = static_cast<int>(rewardCount);
  const bool cash = IsCashKind(rewardType);
  auto text = [cash](int n) { return cash ? Extension::GetCashText(n) : Extension::GetGoldText(n); };
  if (mCountText) mCountText->text = text(whole);
  // With the guide the button names the doubled amount that ClaimCount() grants: a reward of 250
  // is labelled as 500.
  if (mClaimText) mClaimText->text = isShowBoxGuide ? text(2 * whole) : "CLAIM";
  ShowCashProgress();
  PopupSteps::PlayFor(*this, mFX.Get(), 2);
  if (mGuideArrow) mGuideArrow->SetActive(isShowBoxGuide);
  // Both cases write a position, so a showing without the guide undoes the shift of an earlier
  // one: the button returns from -633 to -600 and the bar from -746 to -713.
  SetLocalY(mClaimButton ? mClaimButton->gameObject() : nullptr, isShowBoxGuide ? kClaimYGuide : kClaimY);
  SetLocalY(mProgress ? mProgress->gameObject() : nullptr, isShowBoxGuide ? kProgressYGuide : kProgressY);
}

void AwardBigWinPanel::ShowCashProgress() {
  const int amount = SaveManager::GetCurCanCashMinCount();
  const int stored = SaveManager::GetItem<int>(RewardType::Cash);
  // Decided before the division below: an amount of 0 with nothing stored counts as reached, so 0
  // is not used as a divisor.
  const bool reached = stored >= amount;
  if (mProgress) {
    mProgress->SetMaxValue(static_cast<float>(amount));
    // The share is capped at 1: 2500 stored towards 10000 gives 0.25, and 12000 gives 1.
    mProgress->SetSliderValue(reached ? 1.f : static_cast<float>(stored) / static_cast<float>(amount), true);
  }
  // Whole dollars only: 10000 reads as $100, and any odd cents are cut off.
  if (mProgressText) mProgressText->text = Format(kProgressFormat, amount / 100);
  // An animator starts from its defaults when it is enabled, which comes after this panel's
  // own enabling: set the bool on the next frame.
  StartCoroutine([](Platform::Ptr<Platform::Animator> animator, bool show) -> Platform::Routine {
    // The animator and the flag come in as parameters, which the coroutine keeps across this wait.
    // Captures would live in the lambda object, which is gone when the coroutine resumes.
    co_await Platform::Wait::Frame();
    // A hidden bar has no running animator; it starts from its defaults when it shows.
    if (animator.IsAlive() && animator->controller && animator->isActiveAndEnabled())
      animator->SetBool("CashCardShow", show);
  }(mCashCardAnimator, reached));
}

void AwardBigWinPanel::OnClaim() {
  // One grant a showing, however often the button is hit while the panel hides.
  if (claimed_) return;
  // Set before the grant and cleared only by the next OnEnable.
  claimed_ = true;
  RewardManager::Reward<float>(rewardType, ClaimCount(), PopupSteps::WorldOrigin(), kIcons);
  HidePanel();
}

}  // namespace BINGO
