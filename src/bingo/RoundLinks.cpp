/*
 * Empties every link on a reset, so callbacks set before it can't be called afterwards; a link
 * added to the struct needs its line here too.
 */
#include "bingo/RoundLinks.h"

namespace BINGO {

void RoundLinks::Clear() {
  InitAddBallWheel = nullptr;
  SetSlotsBingoCount = nullptr;
  InitBoxPanel = nullptr;
  InitAwardBigWinPanel = nullptr;
  ShowEventGuide = nullptr;
  SetFirstBingoTile = nullptr;
  GetGameBoxTrans = nullptr;
  SetGameBoxTrans = nullptr;
  SetGameScratchTrans = nullptr;
  IsGuidePointerWaiting = nullptr;
  StartExtraBonus = nullptr;
  HasRewardFlying = nullptr;
  InOrOutGame = nullptr;
  ShowScreenAboveMenu = nullptr;
  ResetNewCardTime = nullptr;
  ShowPlayButtonAni = nullptr;
}

}  // namespace BINGO
