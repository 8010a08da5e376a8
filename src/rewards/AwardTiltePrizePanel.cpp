/*
 * Shows one prize and, when it is claimed, settles its cost or its source before paying it out.
 * InitPanel stores the prize and the position that selects the buttons, and empties the
 * settlement. Each claiming button, directly or after an ad, ends in ClaimReward, which runs
 * Settle, then the grant, then the onGranted callback; a refused settlement stops the last two.
 */
#include "rewards/AwardTiltePrizePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "basics/text/NumberFormat.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "platform/system/Log.h"
#include "rewards/PopupSteps.h"
#include "rewards/PrizeDataHelper.h"
#include "rewards/RewardDisplayRules.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardSprites.h"

namespace BINGO {

namespace {

Platform::GameObject* ObjectOf(const Platform::Ptr<Platform::Button>& button) {
  return button ? button->gameObject() : nullptr;
}

void Show(Platform::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void AwardTiltePrizePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mAwardImage", mAwardImage);
  v.Field("mPrizeImage", mPrizeImage);
  v.Field("mCountText", mCountText);
  v.Field("mClaimButton", mClaimButton);
  v.Field("mTextClaimButton", mTextClaimButton);
  v.Field("mDrawAgainButton", mDrawAgainButton);
  v.Field("mDoubleButton", mDoubleButton);
  v.Field("mClaimADGroup", mClaimADGroup);
  v.Field("mClaimADButton", mClaimADButton);
  v.Field("mNoThanksButton", mNoThanksButton);
  v.Field("mFX", mFX);
  v.Field("delayShowTime", delayShowTime);
}

void AwardTiltePrizePanel::InitPanel(RewardType type, float count, PrizeGetPos pos) {
  rewardType = type;
  rewardCount = count;
  getPos = pos;
  // Drops whatever an earlier prize left behind, such as one closed without a claim. A settlement
  // for this prize must therefore be set after this call.
  settlement = {};
  if (type == RewardType::LuckyPuzzle) {
    // LuckyPuzzle is swapped for a concrete prize here, and the `count` passed in is dropped. The
    // helper answers in tenths of a piece, so 25 becomes 2.5.
    const auto lucky = PrizeDataHelper::GetLuckyPrizeReward(false);
    rewardType = lucky.rewardType;
    rewardCount = static_cast<float>(lucky.AwardCount) / 10.f;
  }
}

void AwardTiltePrizePanel::Awake() {
  if (mAwardImage) awardSize_ = mAwardImage->transform().size();
  if (mPrizeImage) prizeSize_ = mPrizeImage->transform().size();
  Panel::Awake();
}

void AwardTiltePrizePanel::InitButton() {
  if (mClaimButton) Extension::AddClickEvent(mClaimButton.Get(), [this] { ClaimReward(); });
  if (mTextClaimButton) Extension::AddClickEvent(mTextClaimButton.Get(), [this] { ClaimReward(); });
  if (mDrawAgainButton) Extension::AddClickEvent(mDrawAgainButton.Get(), [this] { OnDrawAgainButton(); });
  if (mDoubleButton) Extension::AddClickEvent(mDoubleButton.Get(), [this] { OnDoubleButton(); });
  if (mClaimADButton) Extension::AddClickEvent(mClaimADButton.Get(), [this] { OnClaimADButton(); });
  // Leaves without claiming: nothing is charged, and no jackpot entry or bubble is used up.
  if (mNoThanksButton) Extension::AddClickEvent(mNoThanksButton.Get(), [this] { HidePanel(); });
}

void AwardTiltePrizePanel::OnEnable() {
  Panel::OnEnable();
  claimed_ = false;
  AudioManager::PlayAudio(AudioClipName::GetRewardPanel, false);
  SetButtons();
  if (mAwardImage) {
    mAwardImage->sprite = RewardSprites::DisplayIcon(rewardType);
    Extension::SetImageScaleMaxSize(mAwardImage.Get(), awardSize_);
  }
  if (mPrizeImage) {
    mPrizeImage->sprite = RewardSprites::Icon(rewardType);
    Extension::SetImageScaleMaxSize(mPrizeImage.Get(), prizeSize_);
  }
  if (mCountText) mCountText->text = "+" + NumberFormat::Shortest(rewardCount);
  PopupSteps::PlayFor(*this, mFX.Get(), 2);
}

void AwardTiltePrizePanel::SetButtons() {
  // The calls up to the switch put all the buttons into a base state, so nothing carries over from
  // an earlier showing; the switch then adjusts it for the position.
  Show(mClaimADGroup.Get(), getPos == PrizeGetPos::ClaimAD);
  Show(ObjectOf(mDrawAgainButton), getPos == PrizeGetPos::Draw);
  Show(ObjectOf(mDoubleButton), getPos == PrizeGetPos::Bubble);
  Show(ObjectOf(mClaimButton), false);
  Show(ObjectOf(mNoThanksButton), false);
  Platform::GameObject* textClaim = ObjectOf(mTextClaimButton);
  if (textClaim) {
    textClaim->SetActive(true);
    textClaim->transform().localScale = {1, 1};
  }
  switch (getPos) {
    case PrizeGetPos::Draw:
      // On the last prize of the set there is nothing to draw again, so the plain claim button
      // replaces both the ad button and the text claim.
      if (!DrawLeftAfterThis()) {
        Show(ObjectOf(mClaimButton), true);
        Show(ObjectOf(mDrawAgainButton), false);
        Show(textClaim, false);
      } else {
        PopupSteps::ShowLate(*this, textClaim, delayShowTime);
      }
      break;
    case PrizeGetPos::Bubble:
      PopupSteps::ShowLate(*this, textClaim, delayShowTime);
      break;
    case PrizeGetPos::Claim:
      Show(ObjectOf(mClaimButton), true);
      Show(textClaim, false);
      break;
    case PrizeGetPos::ClaimAD:
      // Here the prize is had only through the ad; the late button just closes the panel.
      PopupSteps::ShowLate(*this, ObjectOf(mNoThanksButton), delayShowTime);
      Show(textClaim, false);
      break;
    default:
      break;
  }
}

void AwardTiltePrizePanel::ClaimReward() {
  // One grant a showing, and none once the panel has gone (an ad that ends after "no thanks").
  if (claimed_ || !gameObject()->activeInHierarchy()) return;
  claimed_ = true;
  HidePanel();
  // Must run while the settlement is still filled, as the next line empties it.
  const bool grant = Settle();
  // Emptied even when the grant is refused, so no later claim can settle it twice. The callback is
  // moved out first and runs last, so it may set up another prize without this method overwriting
  // it.
  auto granted = std::exchange(settlement, {}).onGranted;
  if (!grant) return;
  RewardManager::Reward<float>(rewardType, rewardCount, PopupSteps::WorldOrigin(), TitlePrizeIconCount(rewardCount));
  if (granted) granted();
}

bool AwardTiltePrizePanel::DrawLeftAfterThis() {
  const auto& list = SaveManager::RealJackpotData();
  // The entry on show is not marked until it is claimed, so it is left out by index. With entry 3
  // on show and all others claimed, the result is false.
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (!list[i].HasClaimed && i != settlement.jackpotIndex) return true;
  return false;
}

// Applies the cost, the jackpot entry and the bubble independently: a cost of 0 or a negative
// index skips its part. False means that the prize must not be paid.
bool AwardTiltePrizePanel::Settle() {
  const PrizeSettlement& s = settlement;
  if (s.cost > 0) {
    const float held = SaveManager::GetItem<float>(s.costType);
    // Holding exactly the cost is enough; with less, nothing is taken and the claim ends here.
    if (held < s.cost) {
      Platform::Log::Error("AwardTiltePrizePanel: an exchange needs {} pieces of {}, {} are held", s.cost,
                           RewardTypeName(s.costType), held);
      return false;
    }
    SaveManager::UpdateItem<float>(s.costType, -s.cost);
  }
  if (s.jackpotIndex >= 0) {
    auto& list = SaveManager::RealJackpotData();
    // The index alone may point into a newer list, so type and amount are compared with the copy
    // kept in the settlement. On a mismatch nothing is marked, yet the prize is still paid.
    const bool same = s.jackpotIndex < static_cast<int>(list.size()) &&
                      list[s.jackpotIndex].rewardType == s.jackpot.rewardType &&
                      list[s.jackpotIndex].AwardCount == s.jackpot.AwardCount;
    if (same && list[s.jackpotIndex].HasClaimed) {
      Platform::Log::Warn("AwardTiltePrizePanel: jackpot entry {} is claimed already", s.jackpotIndex);
      return false;
    }
    if (same) list[s.jackpotIndex].HasClaimed = true;  // a jackpot replaced meanwhile keeps its entries
  }
  if (s.bubbleIndex >= 0) {
    auto& list = SaveManager::RealBubbleData();
    // Removing one bubble shifts those behind it: after bubble 0 goes, bubble 2 sits at 1. The
    // stored index is tried first, then the list is searched by value; a bubble that is not found
    // does not block the prize.
    auto at = s.bubbleIndex < static_cast<int>(list.size()) && list[s.bubbleIndex] == s.bubble
                  ? list.begin() + s.bubbleIndex
                  : std::find(list.begin(), list.end(), s.bubble);
    if (at != list.end()) list.erase(at);
  }
  // One checkpoint covers all the changes above; a prize with no settlement has changed nothing
  // here and skips it.
  if (s.cost > 0 || s.jackpotIndex >= 0 || s.bubbleIndex >= 0) SaveManager::Checkpoint("prize");
  return true;
}

void AwardTiltePrizePanel::OnDrawAgainButton() {
  // The ad ends later, when the panel may no longer exist, so the callback holds a Ptr that it can
  // test instead of a bare `this`.
  Platform::Ptr<AwardTiltePrizePanel> self = this;
  PopupSteps::RequestRewardedAd(std::string(kDrawAgainAd), [self] {
    if (!self) return;
    self->ClaimReward();
    // Comes after the claim, so whatever it starts finds this prize's entry already marked. It
    // also runs when ClaimReward declined to grant.
    if (OnDrawAgain) OnDrawAgain();
  });
}

void AwardTiltePrizePanel::OnDoubleButton() {
  Platform::Ptr<AwardTiltePrizePanel> self = this;
  PopupSteps::RequestRewardedAd(std::string(kDoubleAd), [self] {
    // Tested before the doubling, since ClaimReward's own test would come too late to keep the
    // amount unchanged.
    if (!self || self->claimed_) return;
    // Doubled before the claim, so both the grant and the icon count use the new amount: 1.5
    // pieces become 3.
    rewardCount *= 2;
    self->ClaimReward();
  });
}

void AwardTiltePrizePanel::OnClaimADButton() {
  Platform::Ptr<AwardTiltePrizePanel> self = this;
  PopupSteps::RequestRewardedAd(std::string(kClaimAd), [self] {
    if (self) self->ClaimReward();
  });
}

}  // namespace BINGO
