/*
 * Enters the round's component types in the component registry, each under a string name. One call
 * covers the round's own types and then hands over to the guide and pickup registrations, so a
 * caller needs no separate calls for those two groups.
 */
#include "bingo/RegisterBingoComponents.h"

#include "bingo/AddCardPanel.h"
#include "bingo/BallsCtrl.h"
#include "bingo/BingoBall.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoScoreBoard.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/GamePanel.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/RePlayPanel.h"
#include "bingo/guide/RegisterGuideComponents.h"
#include "bingo/pickups/RegisterPickupComponents.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

// The keys are plain literals: renaming a class doesn't rename its key, and whatever looks a
// component up by name depends on the spelling here. A new component of the round needs a line
// here and its header above.
void RegisterBingoComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<GameHelper>("GameHelper");
  ComponentRegistry::Register<BallsCtrl>("BallsCtrl");
  ComponentRegistry::Register<BingoBall>("BingoBall");
  ComponentRegistry::Register<BingoTile>("BingoTile");
  ComponentRegistry::Register<BingoBoard>("BingoBoard");
  ComponentRegistry::Register<BingoBoardsCtrl>("BingoBoardsCtrl");
  ComponentRegistry::Register<BingoScoreBoard>("BingoScoreBoard");
  ComponentRegistry::Register<BingoScoreStar>("BingoScoreStar");
  ComponentRegistry::Register<GamePanel>("GamePanel");
  ComponentRegistry::Register<GameSettlementPanel>("GameSettlementPanel");
  // Declared in GameSettlementPanel.h beside its panel; the key equals what its TypeName()
  // returns.
  ComponentRegistry::Register<SettlementItem>("SettlementItem");
  ComponentRegistry::Register<RePlayPanel>("RePlayPanel");
  ComponentRegistry::Register<AddCardPanel>("AddCardPanel");
  ComponentRegistry::Register<StopGamePanel>("StopGamePanel");
  ComponentRegistry::Register<GameRulePanel>("GameRulePanel");
  // The tutorial and the pickups the round's templates hold; they fill their round links.
  RegisterGuideComponents();
  RegisterPickupComponents();
}

}  // namespace BINGO
