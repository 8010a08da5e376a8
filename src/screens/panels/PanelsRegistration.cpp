/*
 * Hands three component types to the registry without explicit names, then lets PanelConfig
 * register its own loader, so one call sets up the panel system.
 */
#include "screens/panels/PanelsRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelConfig.h"
#include "screens/panels/PanelManager.h"
#include "screens/panels/UILayer.h"

namespace BINGO {

void RegisterPanelsComponents() {
  Platform::ComponentRegistry::Register<Panel>();
  Platform::ComponentRegistry::Register<PanelManager>();
  Platform::ComponentRegistry::Register<UILayer>();
  PanelConfig::RegisterLoader();
}

}  // namespace BINGO
