/*
 * Runs the coin and product screen and its help panel. Enabling the screen refreshes its goal
 * items, so the amounts shown are those stored at that moment, while the buttons are wired apart
 * from that in InitButton. The help panel is opened by name through CashOutLinks, and each close
 * button hides the panel it belongs to.
 */
#include "cashout/GoldWithDrawPanel.h"

#include "audio/AudioManager.h"
#include "cashout/CashOutLinks.h"
#include "cashout/GoldItem.h"
#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

void GoldWithDrawPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mGoldItems", mGoldItems);
  v.Field("mHelpButton", mHelpButton);
  v.Field("mCloseButton", mCloseButton);
}

void GoldWithDrawPanel::OnEnable() {
  Panel::OnEnable();
  AudioManager::PlayAudio(AudioClipName::GoldWithDrawPanel, false);
  // An entry may be null, so gaps in the list are skipped.
  for (auto& item : mGoldItems)
    if (item) item->Refresh();
}

void GoldWithDrawPanel::InitButton() {
  if (mHelpButton) Extension::AddClickEvent(mHelpButton.Get(), [] { CashOutLinks::Show("GoldWithDrawHelpPanel"); });
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

void GoldWithDrawHelpPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCloseButton", mCloseButton);
}

void GoldWithDrawHelpPanel::InitButton() {
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

}  // namespace BINGO
