// Tutorial steps: pointer steps, stored flags and the saved progress of the tutorial game.
#pragma once

namespace BINGO {

enum class GuideStep : int {
  Step_NewbieGuide = 0,
  Step_ClickFirstTile = 1,
  Step_ClickCashBar = 2,
  Step_ClickGoldBar = 3,
  Step_RewardBingoSlotCash_30 = 4,
  Step_ShowFinishFirstBingoGameTip = 5,
  Step_NewbieGuideCompleted = 20,
  Step_BackHomeGuide = 21,
  Step_HomePlayGuide = 22,
  Step_ShowGamePropGuide = 23,
  Step_ShowGameBoxGuide = 24,
  Step_ShowGameScratchGuide = 25,
  Step_ShowPuzzleGuide = 26,
  Step_BackHomeGuideCompleted = 40,
};

}  // namespace BINGO
