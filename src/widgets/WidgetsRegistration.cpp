#include "widgets/WidgetsRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "widgets/LongObjSlider.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"

namespace V_Module {

void RegisterWidgetsComponents() {
  Platform::ComponentRegistry::Register<RollNum>();
  Platform::ComponentRegistry::Register<Progress>();
  Platform::ComponentRegistry::Register<LongObjSlider>();
}

}  // namespace V_Module
