/*
 * Registers the cash-out panels and tiles with the component registry, for use by the templates.
 */
#include "cashout/CashoutRegistration.h"

#include "cashout/CashItem.h"
#include "cashout/CashTipPanel.h"
#include "cashout/CashWithDrawLoginPanel.h"
#include "cashout/CashWithDrawPanel.h"
#include "cashout/GoldItem.h"
#include "cashout/GoldWithDrawPanel.h"
#include "cashout/WaitCashOutPanel.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

// The list is kept by hand, so a new cash-out component needs its own line here.
// GoldWithDrawHelpPanel has no include of its own name and comes in through one of the headers
// above.
void RegisterCashoutComponents() {
  Platform::ComponentRegistry::Register<CashWithDrawPanel>();
  Platform::ComponentRegistry::Register<CashItem>();
  Platform::ComponentRegistry::Register<CashWithDrawLoginPanel>();
  Platform::ComponentRegistry::Register<CashTipPanel>();
  Platform::ComponentRegistry::Register<WaitCashOutPanel>();
  Platform::ComponentRegistry::Register<GoldWithDrawPanel>();
  Platform::ComponentRegistry::Register<GoldItem>();
  Platform::ComponentRegistry::Register<GoldWithDrawHelpPanel>();
}

}  // namespace BINGO
