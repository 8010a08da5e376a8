/*
 * Passes seven component classes to the registry as template arguments, all from one function that
 * takes nothing and returns nothing. A component added to this feature needs its own Register line
 * here before layout templates can use it.
 */
#include "prizes/PrizesRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "prizes/MainRandomBubble.h"
#include "prizes/MyMarqueeItem.h"
#include "prizes/MyPrizeItem.h"
#include "prizes/PrizeBubbleItem.h"
#include "prizes/PrizePanel.h"
#include "prizes/PrizeRulePanel.h"
#include "prizes/RealPrizeSwap.h"

namespace BINGO {

void RegisterPrizesComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<PrizePanel>();
  ComponentRegistry::Register<PrizeRulePanel>();
  ComponentRegistry::Register<MyMarqueeItem>();
  ComponentRegistry::Register<MyPrizeItem>();
  ComponentRegistry::Register<PrizeBubbleItem>();
  ComponentRegistry::Register<RealPrizeSwap>();
  ComponentRegistry::Register<MainRandomBubble>();
}

}  // namespace BINGO
