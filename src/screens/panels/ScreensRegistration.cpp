/*
 * Registers the same three components as RegisterPanelsComponents, but with each name spelled out
 * as a string, so renaming one of these types means changing its string here too.
 */
#include "screens/panels/ScreensRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelConfig.h"
#include "screens/panels/PanelManager.h"
#include "screens/panels/UILayer.h"

namespace BINGO {

void RegisterScreenComponents() {
  Platform::ComponentRegistry::Register<Panel>("Panel");
  Platform::ComponentRegistry::Register<PanelManager>("PanelManager");
  Platform::ComponentRegistry::Register<UILayer>("UILayer");
  PanelConfig::RegisterLoader();
}

}  // namespace BINGO
