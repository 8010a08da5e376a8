/*
 * Connects the buttons of three round pop-ups to their effects, checking each layout reference
 * before use. The ticket offer reads its amount once in Awake, shows it in both texts and later
 * grants the same stored number, so the promise and the payout agree. The stop pop-up either hides
 * itself or hides and then leaves the round, and the rules pop-up replays its effects when
 * messages arrive.
 */
#include "bingo/AddCardPanel.h"

#include <string>

#include "ads_analytics/MaxManager.h"
#include "audio/AudioManager.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "bingo/TileRewards.h"
#include "core/Extension.h"
#include "basics/text/Format.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/RewardConfig.h"

namespace BINGO {

void AddCardPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("btn_ClaimAD", btn_ClaimAD);
  v.Field("btn_Close", btn_Close);
  v.Field("txt_Count", txt_Count);
  v.Field("txt_info", txt_info);
}

void AddCardPanel::Awake() {
  Panel::Awake();
  // Without a ConfigManager the amount is 0, and the texts read "+0" and "Get 0 more tickets for
  // free".
  rewardCount = ConfigManager::Instance() ? ConfigManager::RewardConfig().GetBingoCardReward() : 0;
  if (txt_Count) txt_Count->text = "+" + std::to_string(rewardCount);
  if (txt_info) txt_info->text = Format("Get {0} more tickets for free", rewardCount);
}

void AddCardPanel::OnEnable() {
  Panel::OnEnable();
  AudioManager::PlayAudio(AudioClipName::GetRewardPanel, false);
}

void AddCardPanel::InitButton() {
  if (btn_ClaimAD) Extension::AddClickEvent(btn_ClaimAD.Get(), [this] { OnClaim(); });
  if (btn_Close) Extension::AddClickEvent(btn_Close.Get(), [this] { PanelManager::HidePanel(this); });
}

void AddCardPanel::OnClaim() {
  AdsData request;
  request.Detail = std::string(kAdPlacement);
  // The ad may complete after this panel is gone, so the callback keeps a Ptr it can test instead
  // of capturing `this`.
  Platform::Ptr<AddCardPanel> self = this;
  request.OnVideo_Completed = [self] {
    if (!self) return;
    TileRewards::Grant(RewardType::BingoCard, self->rewardCount, {0, 0}, 10);
    PanelManager::HidePanel(self.Get());
  };
  // The request is moved away here and must not be read afterwards.
  MaxManager::ShowRV(std::move(request));
}

void StopGamePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mLeaveButton", mLeaveButton);
  v.Field("mStayButton", mStayButton);
}

void StopGamePanel::InitButton() {
  // Close and stay share one handler, so the two buttons cannot drift apart.
  const auto stay = [this] { PanelManager::HidePanel(this); };
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), stay);
  if (mStayButton) Extension::AddClickEvent(mStayButton.Get(), stay);
  if (mLeaveButton)
    Extension::AddClickEvent(mLeaveButton.Get(), [this] {
      PanelManager::HidePanel(this);
      GameHelper::LeaveRound();
    });
}

void GameRulePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("m_CloseButton", m_CloseButton);
  v.Field("mClickTileFX", mClickTileFX);
  v.Field("mBingoFX", mBingoFX);
}

void GameRulePanel::InitButton() {
  if (m_CloseButton) Extension::AddClickEvent(m_CloseButton.Get(), [this] { PanelManager::HidePanel(this); });
  // These names are plain strings, so renaming a method does not rename the message that triggers
  // it.
  AddMessageHandler("ShowClickTileFX", [this] { ShowClickTileFX(); });
  AddMessageHandler("ShowBingoFX", [this] { ShowBingoFX(); });
}

void GameRulePanel::ShowClickTileFX() {
  if (mClickTileFX) mClickTileFX->Play();
}

void GameRulePanel::ShowBingoFX() {
  if (mBingoFX) mBingoFX->Play();
}

}  // namespace BINGO
