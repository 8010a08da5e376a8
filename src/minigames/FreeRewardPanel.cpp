/*
 * Offers a fixed coin or cash reward for a rewarded ad. The static IsCash selects the offer and
 * has to be set before the panel is shown, because OnEnable fills in the texts and icon from it;
 * OnClaim reads it again for the payment.
 */
#include "minigames/FreeRewardPanel.h"

#include <algorithm>

#include "audio/AudioClipName.h"
#include "core/Extension.h"
#include "basics/text/Format.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardManager.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

void FreeRewardPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mTitleText", mTitleText);
  v.Field("mTipText", mTipText);
  v.Field("mCountText", mCountText);
  v.Field("mIconImage", mIconImage);
  v.Field("mClaimButton", mClaimButton);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mGoldSprite", mGoldSprite);
  v.Field("mCashSprite", mCashSprite);
}

// Cash is in cents, so 1000 / 100 gives 10 icons; 5000 coins are cut to 30.
int FreeRewardPanel::IconCount(bool cash) { return std::clamp(cash ? CASH_REWARD / 100 : GOLD_REWARD, 1, 30); }

void FreeRewardPanel::OnEnable() {
  Panel::OnEnable();
  if (mTitleText) mTitleText->text = Format("FREE {0}", IsCash ? CASH : GOLD);
  if (mTipText) mTipText->text = Format("Watch a short video to get free  {0}", IsCash ? "cash" : "coins");
  // These amounts are written out by hand and must change together with CASH_REWARD (1000 cents is
  // 10) and GOLD_REWARD.
  if (mCountText) mCountText->text = Format("+ {0}", IsCash ? "10" : "5000");
  if (mIconImage) mIconImage->sprite = IsCash ? mCashSprite : mGoldSprite;
}

void FreeRewardPanel::InitButton() {
  if (mClaimButton) Extension::AddClickEvent(mClaimButton.Get(), [this] { OnClaim(); });
  if (mCloseButton) Extension::AddButtonEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); },
                                              AudioClipName::ClickButton);
}

void FreeRewardPanel::OnClaim() {
  Ptr<FreeRewardPanel> self = this;
  // Copied at the click, so switching the static offer while the ad runs does not change what is
  // paid.
  const bool cash = IsCash;
  PopupSteps::RequestRewardedAd("", [self, cash] {
    if (cash)
      RewardManager::Reward<int>(RewardType::Cash, CASH_REWARD, PopupSteps::WorldOrigin(), IconCount(true));
    else
      RewardManager::Reward<int>(RewardType::Gold, GOLD_REWARD, PopupSteps::WorldOrigin(), IconCount(false));
    // Only hiding needs the panel; the reward above is paid even if it has been destroyed
    // meanwhile.
    if (self.IsAlive()) PanelManager::HidePanel(self.Get());
  });
}

}  // namespace BINGO
