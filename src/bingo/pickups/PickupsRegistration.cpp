/*
 * Registers the meter, its item and the three pickups by type alone, then has the meter link
 * itself to the round.
 */
#include "bingo/pickups/PickupsRegistration.h"

#include "bingo/pickups/BingoExtraBonus.h"
#include "bingo/pickups/BingoExtraBonusItem.h"
#include "bingo/pickups/CashBubble.h"
#include "bingo/pickups/FlyBox.h"
#include "bingo/pickups/FlyGlassBall.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterPickupsComponents() {
  using Platform::ComponentRegistry;
  // No name is passed in these calls, so a new behaviour needs only its type added here.
  ComponentRegistry::Register<BingoExtraBonus>();
  ComponentRegistry::Register<BingoExtraBonusItem>();
  ComponentRegistry::Register<CashBubble>();
  ComponentRegistry::Register<FlyBox>();
  ComponentRegistry::Register<FlyGlassBall>();
  BingoExtraBonus::LinkRound();
}

}  // namespace BINGO
