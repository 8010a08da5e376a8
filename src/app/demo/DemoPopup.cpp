/*
 * Connects the close button to PanelManager, which hides this pop-up on a click, after the base
 * panel has set up its own fields and buttons.
 */
#include "app/demo/DemoPopup.h"

#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

void DemoPopup::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCloseButton", mCloseButton);
}

void DemoPopup::InitButton() {
  Panel::InitButton();
  Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

}  // namespace BINGO
