/*
 * Registers the meter, its item and the three pickups under names written out here, then links the
 * meter to the round.
 */
#include "bingo/pickups/RegisterPickupComponents.h"

#include "bingo/pickups/BingoExtraBonus.h"
#include "bingo/pickups/BingoExtraBonusItem.h"
#include "bingo/pickups/CashBubble.h"
#include "bingo/pickups/FlyBox.h"
#include "bingo/pickups/FlyGlassBall.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterPickupComponents() {
  using Platform::ComponentRegistry;
  // For the three pickups the string equals what TypeName() returns; keep both in step when
  // renaming.
  ComponentRegistry::Register<BingoExtraBonus>("BingoExtraBonus");
  ComponentRegistry::Register<BingoExtraBonusItem>("BingoExtraBonusItem");
  ComponentRegistry::Register<CashBubble>("CashBubble");
  ComponentRegistry::Register<FlyBox>("FlyBox");
  ComponentRegistry::Register<FlyGlassBall>("FlyGlassBall");
  BingoExtraBonus::LinkRound();
}

}  // namespace BINGO
