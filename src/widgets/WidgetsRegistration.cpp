#include "widgets/WidgetsRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "widgets/AccessibleLook.h"
#include "widgets/BezierMove.h"
#include "widgets/EasySlot.h"
#include "widgets/InGameCashNote.h"
#include "widgets/LongObjSlider.h"
#include "widgets/NeonLight.h"
#include "widgets/PanelAddButtonAni.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"
#include "widgets/SimpleButtonAni.h"
#include "widgets/StarsBlink.h"

namespace V_Module {

void RegisterWidgetsComponents() {
  Platform::ComponentRegistry::Register<RollNum>();
  Platform::ComponentRegistry::Register<Progress>();
  Platform::ComponentRegistry::Register<LongObjSlider>();
  Platform::ComponentRegistry::Register<SimpleButtonAni>();
  Platform::ComponentRegistry::Register<PanelAddButtonAni>();
  Platform::ComponentRegistry::Register<NeonLight>();
  Platform::ComponentRegistry::Register<StarsBlink>();
  Platform::ComponentRegistry::Register<StarItem>();
  Platform::ComponentRegistry::Register<BezierMove>();
  Platform::ComponentRegistry::Register<EasySlot>();
  Platform::ComponentRegistry::Register<AccessibleLook>();
  Platform::ComponentRegistry::Register<InGameCashNote>();
}

}  // namespace V_Module
