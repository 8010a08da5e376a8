/*
 * Enters the component types of a round in the component registry, then hands over to the tutorial
 * and the pickups for theirs. It has to run before a layout template that holds one of these types
 * is instantiated.
 */
#include "bingo/BingoRegistration.h"

#include "bingo/AddCardPanel.h"
#include "bingo/BallsCtrl.h"
#include "bingo/BingoBall.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoScoreBoard.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/HiddenPageBadge.h"
#include "bingo/GamePanel.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/RePlayPanel.h"
#include "bingo/RoundCheckView.h"
#include "bingo/RoundFingerprintLabel.h"
#include "bingo/guide/GuideRegistration.h"
#include "bingo/pickups/PickupsRegistration.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterBingoComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<GameHelper>();
  ComponentRegistry::Register<BallsCtrl>();
  ComponentRegistry::Register<HiddenPageBadge>();
  ComponentRegistry::Register<BingoBall>();
  ComponentRegistry::Register<BingoTile>();
  ComponentRegistry::Register<BingoBoard>();
  // BingoBoardsCtrl looks for a BingoBoard on each card made from its template and stops building
  // cards when it finds none, so the card types above matter to it as well.
  ComponentRegistry::Register<BingoBoardsCtrl>();
  ComponentRegistry::Register<BingoScoreBoard>();
  // Declared in BingoScoreBoard.h, beside the board that holds the stars.
  ComponentRegistry::Register<BingoScoreStar>();
  ComponentRegistry::Register<GamePanel>();
  ComponentRegistry::Register<GameSettlementPanel>();
  ComponentRegistry::Register<SettlementItem>();
  ComponentRegistry::Register<RePlayPanel>();
  ComponentRegistry::Register<AddCardPanel>();
  ComponentRegistry::Register<StopGamePanel>();
  ComponentRegistry::Register<GameRulePanel>();
  ComponentRegistry::Register<RoundFingerprintLabel>();
  ComponentRegistry::Register<RoundCheckView>();
  // The tutorial and the pickups the round's templates hold; they fill their round links.
  RegisterGuideComponents();
  // BingoTile and BingoScoreBoard test each round link before calling it, so a link left unfilled
  // skips its panel or tutorial step without an error.
  RegisterPickupsComponents();
}

}  // namespace BINGO
