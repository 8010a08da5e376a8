/*
 * Shows a stage message. Enabling the panel copies the title and text stored earlier through
 * SetMessage into its two labels, and either button hides it.
 */
#include "cashout/CashTipPanel.h"

#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

void CashTipPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mTitleText", mTitleText);
  v.Field("mContentText", mContentText);
  v.Field("mOkButton", mOkButton);
  v.Field("mCloseButton", mCloseButton);
}

void CashTipPanel::OnEnable() {
  Panel::OnEnable();
  if (mTitleText) mTitleText->text = message_.title;
  if (mContentText) mContentText->text = message_.text;
}

void CashTipPanel::InitButton() {
  // Both buttons act alike, and a template that lacks one of them still works.
  for (Button* b : {mOkButton.Get(), mCloseButton.Get()})
    if (b) Extension::AddClickEvent(b, [this] { PanelManager::HidePanel(this); });
}

}  // namespace BINGO
