/*
 * Shows one reward and pays it out at most once a showing. The request travels through static
 * fields: InitPanel fills them, OnEnable draws the view from them and resets the claim flag, and
 * the claim button leads to Grant either directly or from the ad's callback. Grant and the
 * no-thanks button both end in HidePanel, and OnDisable hands the claim flag to the listeners.
 */
#include "rewards/RewardItemPanel.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "basics/text/Format.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardSprites.h"

namespace BINGO {

void RewardItemPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mIcon", mIcon);
  v.Field("mCountText", mCountText);
  v.Field("mVideoBadge", mVideoBadge);
  v.Field("mClaimButton", mClaimButton);
  v.Field("mNoThanksButton", mNoThanksButton);
  v.Field("mFX", mFX);
}

// Must run before the panel is enabled, as OnEnable reads these values. They stay set after a
// showing until the next call or ResetStatics.
void RewardItemPanel::InitPanel(RewardType type, float count, std::string adPlacement, bool hideNoThanks) {
  rewardType = type;
  rewardCount = count;
  ad = std::move(adPlacement);
  hideNoThxBtn = hideNoThanks;
}

void RewardItemPanel::AddLoadCompletedEvent(std::function<void(bool)> listener) {
  if (listener) onLoadCompleted_.push_back(std::move(listener));
}

void RewardItemPanel::ResetStatics() {
  rewardType = RewardType::Null;
  rewardCount = 0;
  ad.clear();
  hideNoThxBtn = false;
  onLoadCompleted_.clear();
}

void RewardItemPanel::InitButton() {
  if (mClaimButton) Extension::AddClickEvent(mClaimButton.Get(), [this] { OnClaim(); });
  if (mNoThanksButton) Extension::AddClickEvent(mNoThanksButton.Get(), [this] { OnNoThanks(); });
}

void RewardItemPanel::OnEnable() {
  Panel::OnEnable();
  isClaim = false;
  AudioManager::PlayAudio(AudioClipName::GetRewardPanel, false);
  if (mVideoBadge) mVideoBadge->SetActive(!ad.empty());
  if (mIcon) {
    mIcon->sprite = RewardSprites::DisplayIcon(rewardType);
    Extension::SetImageScaleMaxSize(mIcon.Get(), {kIconBox, kIconBox});
  }
  const bool cash = rewardType == RewardType::Cash || rewardType == RewardType::Amazon ||
                    rewardType == RewardType::Walmart;
  // Cash kinds drop the fraction before formatting, so 250.7 is passed on as 250; other kinds keep
  // one decimal.
  if (mCountText)
    mCountText->text = cash ? Extension::GetCashText(static_cast<int>(std::floor(rewardCount)))
                            : Format("{0:N1}", rewardCount);
  if (mNoThanksButton) {
    if (hideNoThxBtn) mNoThanksButton->gameObject()->SetActive(false);
    else PopupSteps::ShowLate(*this, mNoThanksButton->gameObject(), kNoThanksDelay);
  }
  PopupSteps::PlayFor(*this, mFX.Get(), 2);
}

void RewardItemPanel::OnDisable() {
  // The list is emptied before any listener runs, so a listener that registers another one does
  // not disturb this loop; the new one waits for the next hide.
  const auto listeners = std::move(onLoadCompleted_);
  onLoadCompleted_.clear();
  for (const auto& listener : listeners) listener(isClaim);
  Panel::OnDisable();
}

void RewardItemPanel::OnClaim() {
  if (isClaim) return;
  if (ad.empty()) {
    Grant();
    return;
  }
  // The ad may finish after the panel is gone, so the callback holds a checked pointer instead of
  // a bare this.
  Platform::Ptr<RewardItemPanel> self = this;
  PopupSteps::RequestRewardedAd(ad, [self] {
    if (self) self->Grant();
  });
}

void RewardItemPanel::Grant() {
  // One grant a showing.
  if (isClaim || !gameObject()->activeInHierarchy()) return;
  // Set before hiding, since OnDisable reports this flag.
  isClaim = true;
  RewardManager::Reward<float>(rewardType, rewardCount, PopupSteps::WorldOrigin(), kIcons);
  HidePanel();
}

void RewardItemPanel::OnNoThanks() {
  if (isClaim) return;  // already granted; the panel is on its way out
  isClaim = false;
  HidePanel();
}

}  // namespace BINGO
