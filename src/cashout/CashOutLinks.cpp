#include "cashout/CashOutLinks.h"

#include "platform/system/Log.h"
#include "platform/templates/LayoutTemplate.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

Panel* CashOutLinks::Show(const std::string& name) {
  if (ShowCashPanel) return ShowCashPanel(name);
  // Not connected (a test): the same template from the read-only layouts.
  const auto layout = Platform::LayoutTemplate::Find(name);
  if (!layout) {
    Platform::Log::Error("cash-out screen {}: no template", name);
    return nullptr;
  }
  return PanelManager::ShowPanel(*layout);
}

}  // namespace BINGO
