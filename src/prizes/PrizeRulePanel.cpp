/*
 * Hooks the close button, when the layout has one, to hide the panel; all other behaviour comes
 * from Panel.
 */
#include "prizes/PrizeRulePanel.h"

#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"

namespace BINGO {

void PrizeRulePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCloseButton", mCloseButton);
}

void PrizeRulePanel::InitButton() {
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { HidePanel(); });
}

}  // namespace BINGO
