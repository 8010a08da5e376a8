/*
 * Reads the pending daily prizes and today's sign-in state at each enabling, keeps the first prize
 * in prizeType and prizeCount, and shows it as claimable now or as tomorrow's. OnClaim pays out
 * those two fields and then records the sign-in, which closes the claim for the day.
 */
#include "rewards/AwardDailyPrizePanel.h"

#include "ads_analytics/AdjustEventManager.h"
#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "basics/text/NumberFormat.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/PrizeDataHelper.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardSprites.h"
#include "tables/ConfigManager.h"
#include "tables/PrizeDataConfig.h"

namespace BINGO {

void AwardDailyPrizePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mAwardImage", mAwardImage);
  v.Field("mPrizeImage", mPrizeImage);
  v.Field("mCountText", mCountText);
  v.Field("mInfoText", mInfoText);
  v.Field("mClaimButton", mClaimButton);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mNotClaimable", mNotClaimable);
}

void AwardDailyPrizePanel::Awake() {
  // Both frame sizes are read once, before OnEnable fits any sprite into them.
  if (mAwardImage) awardSize_ = mAwardImage->transform().size();
  if (mPrizeImage) prizeSize_ = mPrizeImage->transform().size();
  Panel::Awake();
}

void AwardDailyPrizePanel::InitButton() {
  if (mClaimButton) Extension::AddClickEvent(mClaimButton.Get(), [this] { OnClaim(); });
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { HidePanel(); });
}

void AwardDailyPrizePanel::OnEnable() {
  Panel::OnEnable();
  AudioManager::PlayAudio(AudioClipName::ClaimRewardPanel, false);
  const bool signedToday = SaveManager::IsSignToDay();
  const auto pending = PrizeDataHelper::GetDaliyPrizeData();
  prizeType = pending.empty() ? RewardType::Null : pending.front().rewardType;
  // AwardCount is in tenths of a piece, so 15 becomes 1.5. An empty list leaves Null and 0, for
  // which the claim button is hidden and OnClaim returns early.
  prizeCount = pending.empty() ? 0 : static_cast<float>(pending.front().AwardCount) / 10.f;
  if (mNotClaimable) mNotClaimable->SetActive(signedToday);
  // With nothing pending and no sign-in today, neither this button nor the not-claimable mark
  // shows.
  if (mClaimButton) mClaimButton->gameObject()->SetActive(!signedToday && !pending.empty());
  if (mAwardImage) {
    mAwardImage->sprite = RewardSprites::DisplayIcon(prizeType);
    Extension::SetImageScaleMaxSize(mAwardImage.Get(), awardSize_);
  }
  if (mPrizeImage) {
    mPrizeImage->sprite = RewardSprites::Icon(prizeType);
    Extension::SetImageScaleMaxSize(mPrizeImage.Get(), prizeSize_);
  }
  if (mCountText) mCountText->text = "+" + NumberFormat::Shortest(prizeCount);
  const std::string detail = ConfigManager::PrizeDataConfig().GetDetailFromType(prizeType);
  if (mInfoText) mInfoText->text = signedToday ? "Get for " + detail + " tomorrow" : detail;
}

void AwardDailyPrizePanel::OnClaim() {
  // Once a day: a second tap while the panel hides claims nothing.
  if (SaveManager::IsSignToDay() || prizeType == RewardType::Null) return;
  HidePanel();
  // The fields change only in OnEnable, so after HidePanel they still hold the prize that was on
  // show.
  RewardManager::Reward<float>(prizeType, prizeCount, PopupSteps::WorldOrigin(), kIcons);
  // This record is what turns a second tap away, as the panel keeps no claimed flag of its own.
  SaveManager::AddSignDay();
  // Reporting is optional: without an event manager the claim stands all the same.
  if (auto* events = AdjustEventManager::Instance()) events->SendRewardDailyDebris();
}

}  // namespace BINGO
