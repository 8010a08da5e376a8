#include "widgets/WidgetsRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "widgets/LongObjSlider.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"

namespace V_Module {

void RegisterWidgets() {
  Platform::ComponentRegistry::Register<RollNum>("RollNum");
  Platform::ComponentRegistry::Register<Progress>("Progress");
  Platform::ComponentRegistry::Register<LongObjSlider>("LongObjSlider");
}

}  // namespace V_Module
