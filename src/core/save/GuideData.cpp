/*
 * Maps a tutorial step to its flag inside this record, as a pointer through which the caller can
 * both read and set it.
 */
#include "core/save/GuideData.h"

namespace BINGO {

bool* GuideData::Flag(GuideStep step) {
  switch (step) {
    case GuideStep::Step_ClickCashBar: return &IsShowCashBar;
    case GuideStep::Step_ClickGoldBar: return &IsShowGoldBar;
    case GuideStep::Step_RewardBingoSlotCash_30: return &IsRewardSlotCash_300;
    case GuideStep::Step_HomePlayGuide: return &IsShowHomePlayGuide;
    case GuideStep::Step_ShowGamePropGuide: return &IsShowGameProp;
    case GuideStep::Step_ShowGameBoxGuide: return &IsShowGameBox;
    case GuideStep::Step_ShowGameScratchGuide: return &IsShowGameScratch;
    case GuideStep::Step_ShowPuzzleGuide: return &IsShowPuzzle;
    // Steps without a flag, such as Step_NewbieGuide, end here, so the result needs a null check
    // before use.
    default: return nullptr;
  }
}

}  // namespace BINGO
