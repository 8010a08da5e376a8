/*
 * Hands the widget component types to the engine's ComponentRegistry, one Register call per type,
 * all inside one function. The type is given as the template argument, so registering another
 * widget takes both its include above and a line in the function.
 */
#include "widgets/WidgetsRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "widgets/AccessibleLook.h"
#include "widgets/BezierMove.h"
#include "widgets/Broadcast.h"
#include "widgets/BroadcastItem.h"
#include "widgets/DailyBonus.h"
#include "widgets/DailyItem.h"
#include "widgets/DisplayLongText.h"
#include "widgets/EasyInputField.h"
#include "widgets/EasyScroll.h"
#include "widgets/EasyScrollItem.h"
#include "widgets/EasySlot.h"
#include "widgets/InGameCashNote.h"
#include "widgets/LongObjSlider.h"
#include "widgets/Marquee.h"
#include "widgets/MarqueeItem.h"
#include "widgets/NeonLight.h"
#include "widgets/PanelAddButtonAni.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"
#include "widgets/SimpleButtonAni.h"
#include "widgets/StarsBlink.h"
#include "widgets/TextVerticalMultiColor.h"

namespace V_Module {

void RegisterWidgetsComponents() {
  Platform::ComponentRegistry::Register<RollNum>();
  Platform::ComponentRegistry::Register<Progress>();
  Platform::ComponentRegistry::Register<LongObjSlider>();
  // PanelAddButtonAni also adds this type at run time; a layout that carries it disabled keeps
  // that installer from adding another.
  Platform::ComponentRegistry::Register<SimpleButtonAni>();
  Platform::ComponentRegistry::Register<PanelAddButtonAni>();
  Platform::ComponentRegistry::Register<NeonLight>();
  Platform::ComponentRegistry::Register<StarsBlink>();
  // Declared in widgets/StarsBlink.h, so it has no include of its own. StarsBlink adds it to
  // children that lack it.
  Platform::ComponentRegistry::Register<StarItem>();
  Platform::ComponentRegistry::Register<BezierMove>();
  Platform::ComponentRegistry::Register<EasySlot>();
  Platform::ComponentRegistry::Register<Broadcast>();
  Platform::ComponentRegistry::Register<BroadcastItem>();
  Platform::ComponentRegistry::Register<EasyScroll>();
  Platform::ComponentRegistry::Register<EasyScrollItem>();
  Platform::ComponentRegistry::Register<EasyInputField>();
  Platform::ComponentRegistry::Register<DisplayLongText>();
  // Derives from Platform::Text but is registered as a type of its own, since its Fields adds the
  // key colours and times to those of the base.
  Platform::ComponentRegistry::Register<TextVerticalMultiColor>();
  Platform::ComponentRegistry::Register<Marquee>();
  Platform::ComponentRegistry::Register<MarqueeItem>();
  Platform::ComponentRegistry::Register<AccessibleLook>();
  Platform::ComponentRegistry::Register<InGameCashNote>();
  Platform::ComponentRegistry::Register<DailyBonus>();
  Platform::ComponentRegistry::Register<DailyItem>();
}

}  // namespace V_Module
