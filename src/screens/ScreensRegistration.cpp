#include "screens/ScreensRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "screens/Panel.h"
#include "screens/PanelConfig.h"
#include "screens/PanelManager.h"
#include "screens/UILayer.h"

namespace BINGO {

void RegisterScreenComponents() {
  Platform::ComponentRegistry::Register<Panel>("Panel");
  Platform::ComponentRegistry::Register<PanelManager>("PanelManager");
  Platform::ComponentRegistry::Register<UILayer>("UILayer");
  PanelConfig::RegisterLoader();
}

}  // namespace BINGO
