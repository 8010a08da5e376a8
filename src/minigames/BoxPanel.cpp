/*
 * Runs one showing of the reward box. The caller stores kind, amount and ad placement in statics
 * through InitPanel before the panel is shown. A claim click asks for a rewarded ad, whose
 * callback marks the claim, passes the stored reward on and hides the panel. OnDisable then tells
 * the waiting listeners the outcome. DrawReward stands apart: it picks a reward without storing or
 * showing it.
 */
#include "minigames/BoxPanel.h"

#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/PopupSteps.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/RandomBoxConfig.h"

namespace BINGO {

BoxPanel::BoxPanel() {
  AddMessageHandler("ShowBoxCrashLand", [this] { ShowBoxCrashLand(); });
  AddMessageHandler("ShowBoxOpenFX", [this] { ShowBoxOpenFX(); });
  AddMessageHandler("ShowLightFX", [this] { ShowLightFX(); });
  AddMessageHandler("HideLightFX", [this] { HideLightFX(); });
}

void BoxPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mClaimButton", mClaimButton);
  v.Field("mNoThanksButton", mNoThanksButton);
  v.Field("mLightFX", mLightFX);
  v.Field("mOpenStarFX", mOpenStarFX);
  v.Field("mCrashLandFX", mCrashLandFX);
}

void BoxPanel::InitPanel(RewardType type, float count, std::string adPlacement) {
  rewardType = type;
  rewardCount = count;
  ads = std::move(adPlacement);
}

void BoxPanel::AddLoadCompletedEvent(std::function<void(bool)> listener) {
  // Empty listeners are dropped here, which lets OnDisable call its entries unchecked.
  if (listener) OnLoadCompleted.push_back(std::move(listener));
}

BoxPanel::Reward BoxPanel::DrawReward(bool firstOfDay) {
  // Without the tables the result is kind Null with amount 0, the same as when no row fits, so
  // callers need just one check.
  if (!ConfigManager::Instance()) return {};
  const auto& boxes = ConfigManager::RandomBoxConfig();
  const Holdings holdings = SaveManager::Holdings();
  const RandomBoxRewardConfigData row =
      firstOfDay ? boxes.GetDailyFirstRandomReward(holdings) : boxes.GetRandomReward(holdings);
  if (row.rewardType == RewardType::Null) return {};
  return {row.rewardType, Platform::Random::Range(row.rewardClamp.x, row.rewardClamp.y)};
}

void BoxPanel::ResetStatics() {
  rewardType = RewardType::Null;
  rewardCount = 0;
  ads.clear();
  OnLoadCompleted.clear();
}

void BoxPanel::InitButton() {
  if (mClaimButton) Extension::AddClickEvent(mClaimButton.Get(), [this] { OnClaim(); });
  if (mNoThanksButton) Extension::AddClickEvent(mNoThanksButton.Get(), [this] { OnNoThanks(); });
}

void BoxPanel::OnEnable() {
  Panel::OnEnable();
  isClaim = false;
  if (mNoThanksButton) PopupSteps::ShowLate(*this, mNoThanksButton->gameObject(), kNoThanksDelay);
  AudioManager::PlayAudio(AudioClipName::GetRewardPanel, false);
}

void BoxPanel::OnDisable() {
  // The list is emptied before the first call. A listener that registers another one while it runs
  // therefore adds it for the next hide, not to the list being walked.
  const auto listeners = std::move(OnLoadCompleted);
  OnLoadCompleted.clear();
  for (const auto& listener : listeners) listener(isClaim);
  Panel::OnDisable();
}

void BoxPanel::ShowBoxCrashLand() {
  if (mCrashLandFX) mCrashLandFX->Play();
}
void BoxPanel::ShowBoxOpenFX() {
  if (mOpenStarFX) mOpenStarFX->Play();
}
void BoxPanel::ShowLightFX() {
  if (mLightFX) mLightFX->Play();
}
void BoxPanel::HideLightFX() {
  if (mLightFX) mLightFX->Stop(true);
}

void BoxPanel::OnClaim() {
  if (isClaim) return;
  Platform::Ptr<BoxPanel> self = this;
  PopupSteps::RequestRewardedAd(ads, [self] {
    // The ad can end after the panel was destroyed or hidden. A second click can also get past the
    // check above while the first ad runs, so isClaim is tested again to hand over the reward
    // once.
    if (!self.IsAlive() || !self->gameObject()->activeInHierarchy() || self->isClaim) return;
    // Must be set before HidePanel, because OnDisable reports this value to the listeners.
    self->isClaim = true;
    self->HideLightFX();
    AwardBigWinPanel::InitPanel(rewardType, rewardCount, false);
    PanelManager::ShowPanel("AwardBigWinPanel");
    self->HidePanel();
  });
}

void BoxPanel::OnNoThanks() {
  if (isClaim) return;
  isClaim = false;
  HideLightFX();
  HidePanel();
}

}  // namespace BINGO
