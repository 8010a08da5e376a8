#include "widgets/WidgetsRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "widgets/BezierMove.h"
#include "widgets/EasySlot.h"
#include "widgets/LongObjSlider.h"
#include "widgets/NeonLight.h"
#include "widgets/PanelAddButtonAni.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"
#include "widgets/SimpleButtonAni.h"
#include "widgets/StarsBlink.h"

namespace V_Module {

void RegisterWidgets() {
  Platform::ComponentRegistry::Register<RollNum>("RollNum");
  Platform::ComponentRegistry::Register<Progress>("Progress");
  Platform::ComponentRegistry::Register<LongObjSlider>("LongObjSlider");
  Platform::ComponentRegistry::Register<SimpleButtonAni>("SimpleButtonAni");
  Platform::ComponentRegistry::Register<PanelAddButtonAni>("PanelAddButtonAni");
  Platform::ComponentRegistry::Register<NeonLight>("NeonLight");
  Platform::ComponentRegistry::Register<StarsBlink>("StarsBlink");
  Platform::ComponentRegistry::Register<StarItem>("StarItem");
  Platform::ComponentRegistry::Register<BezierMove>("BezierMove");
  Platform::ComponentRegistry::Register<EasySlot>("EasySlot");
}

}  // namespace V_Module
