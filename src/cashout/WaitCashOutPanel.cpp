/*
 * Shows one reached cash-out amount, which arrives through the static fields that SetWaitCashData
 * fills. They must be set before the panel is enabled, since OnEnable reads them once for the
 * icon, the text and the seen mark. The open button leads on to the cash-out screen.
 */
#include "cashout/WaitCashOutPanel.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "cashout/CashOutLinks.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardSprites.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

void WaitCashOutPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mIconImage", mIconImage);
  v.Field("mCountText", mCountText);
  v.Field("mOpenButton", mOpenButton);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mParticle", mParticle);
}

void WaitCashOutPanel::OnEnable() {
  Panel::OnEnable();
  // Shown now: the tip of this amount (and, for cash, of every smaller cash amount) is seen.
  if (pending_ && SaveManager::Instance()) SaveManager::UpdateCashHadShow(type_, count_);
  // Cleared so that enabling the panel again without new data does not mark the tip again; the
  // type and count stay and would be shown once more.
  pending_ = false;
  AudioManager::PlayAudio(AudioClipName::WaitCashOutPanel, false);
  GameManager::PhoneVibrate();
  if (mIconImage) {
    // Without an icon for the type, the sprite already on the image stays and is fitted again.
    if (auto icon = RewardSprites::DisplayIcon(type_)) mIconImage->sprite = icon;
    Extension::SetImageScaleMaxSize(mIconImage.Get(), {kIconSize, kIconSize});
  }
  // The count is read as cents whatever the type is: 12345 becomes "$123.45".
  if (mCountText) mCountText->text = Extension::GetCashText(static_cast<int>(std::floor(count_)));
  PopupSteps::PlayFor(*this, mParticle.Get(), kParticleSeconds);
}

void WaitCashOutPanel::InitButton() {
  if (mOpenButton) Extension::AddClickEvent(mOpenButton.Get(), [this] {
    CashOutLinks::Show("CashWithDraw");
    PanelManager::HidePanel(this);
  });
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

}  // namespace BINGO
