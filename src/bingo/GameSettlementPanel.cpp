/*
 * Fills the reward rows when the panel is enabled and starts their counts rolling a frame later.
 * OnEnable hides what the last showing left on, then shows either the no-reward object or a row
 * for each gain of at least 1. ShowItem sets the icon, number format and pace and stores the end
 * value in rollEnd_; StartRoll then reads it, so ShowItem has to come first.
 */
#include "bingo/GameSettlementPanel.h"

#include "bingo/GameHelper.h"
#include "basics/text/ScratchCardText.h"
#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/RewardSpriteConfig.h"
#include "widgets/RollNum.h"

namespace BINGO {

void SettlementItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mIcon", mIcon);
  v.Field("mCount", mCount);
}

// Runs both halves in one go, so the row must already be live; the panel calls them a frame apart
// instead.
void SettlementItem::SetItem(RewardType type, int count) {
  ShowItem(type, count);
  StartRoll();
}

void SettlementItem::ShowItem(RewardType type, int count) {
  if (mIcon && ConfigManager::Instance()) {
    const std::string sprite = ConfigManager::RewardSpriteConfig().GetRewardSpriteData(type).displayIcon;
    // A kind with no icon path clears the sprite, so a reused row doesn't keep the icon of its
    // last reward.
    mIcon->sprite = sprite.empty() ? nullptr : Platform::Resources::Load<Platform::Sprite>(sprite);
    if (mIcon->sprite) Extension::SetImageScaleMaxSize(mIcon.Get(), {230, 230});
  }
  if (!mCount) return;
  float end = static_cast<float>(count);
  switch (type) {
    case RewardType::Cash:
      mCount->SetNumFormat("${0:N2}");
      mCount->SetRollStepPerFrame(5.5f);
      // Cash arrives in hundredths: a count of 1234 gives an end of 12.34, shown as $12.34.
      end = count / 100.f;
      break;
    case RewardType::Gold:
      mCount->SetNumFormat("{0:N0}");
      mCount->SetRollStepPerFrame(55.5f);
      break;
    case RewardType::ScratchCard:
      // Counted in cards, at the pace of 1.1 hundredths a frame.
      mCount->SetNumFormat(ScratchCardText::kRollFormat);
      mCount->SetRollStepPerFrame(1.1f / ScratchCardText::kHundredthsPerCard);
      end = ScratchCardText::InCards(count);
      break;
    default:
      mCount->SetNumFormat("{0:N0}");
      mCount->SetRollStepPerFrame(1.1f);
      break;
  }
  mCount->SetNum(0);
  rollEnd_ = end;
}

void SettlementItem::StartRoll() {
  if (mCount) mCount->StartRollEnd(rollEnd_);
}

void GameSettlementPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mNextButton", mNextButton);
  v.Field("mNoMoreReward", mNoMoreReward);
  v.Field("settlementItems", settlementItems);
  v.Field("mFX", mFX);
}

void GameSettlementPanel::InitButton() {
  if (!mNextButton) return;
  Extension::AddClickEvent(mNextButton.Get(), [this] {
    if (mFX) mFX->Stop();
    PanelManager::HidePanel(this);
  });
}

void GameSettlementPanel::OnEnable() {
  Panel::OnEnable();
  for (auto& item : settlementItems)
    if (item) item->gameObject()->SetActive(false);
  if (mNoMoreReward) mNoMoreReward->SetActive(false);
  const SettlementData data = GameHelper::GetSettlementData();
  // With nothing won the method ends here, so neither the rolls nor the effect start.
  if (data.NothingWon()) {
    if (mNoMoreReward) mNoMoreReward->SetActive(true);
    return;
  }
  const std::pair<RewardType, int> gains[] = {
      {RewardType::Cash, data.cashOffset}, {RewardType::Gold, data.goldOffset}, {RewardType::ScratchCard, data.scratchCardOffset}};
  // The slot number picks both the gain and the row, so the row list must keep the order of gains.
  // A gain below 1 leaves its row hidden and moves no other up: cash 0, gold 50 and cards 0 show
  // only the second row.
  for (size_t slot = 0; slot < 3 && slot < settlementItems.size(); ++slot) {
    auto& item = settlementItems[slot];
    if (!item || gains[slot].second < 1) continue;
    item->gameObject()->SetActive(true);
    item->ShowItem(gains[slot].first, gains[slot].second);
  }
  StartCoroutine(StartRolls());
}

Platform::Routine GameSettlementPanel::StartRolls() {
  co_await Platform::Wait::Frame();
  // Rows without a gain are still inactive and are passed over, so an end value kept from an
  // earlier showing isn't rolled.
  for (auto& item : settlementItems)
    if (item && item->gameObject()->activeInHierarchy()) item->StartRoll();
  if (mFX) mFX->Play();
}

}  // namespace BINGO
