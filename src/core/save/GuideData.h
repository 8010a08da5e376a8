// Tutorial flags and the tutorial game's progress.
#pragma once

#include "basics/GuideStep.h"
#include "core/save/ISaveData.h"

namespace BINGO {

// Stores which tutorial hints have been shown and the step the tutorial game has reached. Flag
// gives access to a flag by step, while VisitFields lists the same flags by their stored names; a
// new flag needs an entry in both to be reachable and saved.
class GuideData : public ISaveData {
 public:
  bool IsShowCashBar = false;
  bool IsShowGoldBar = false;
  bool IsRewardSlotCash_300 = false;
  bool IsShowHomePlayGuide = false;
  bool IsShowGameProp = false;
  bool IsShowGameBox = false;
  bool IsShowGameScratch = false;
  bool IsShowPuzzle = false;
  GuideStep GameGuideStep = GuideStep::Step_NewbieGuide;

  void InitData() override { *this = GuideData(); }
  // The flag of a step; null for steps without one.
  bool* Flag(GuideStep step);

  template <class V>
  void VisitFields(V& v) {
    v("IsShowCashBar", IsShowCashBar);
    v("IsShowGoldBar", IsShowGoldBar);
    v("IsRewardSlotCash_300", IsRewardSlotCash_300);
    v("IsShowHomePlayGuide", IsShowHomePlayGuide);
    v("IsShowGameProp", IsShowGameProp);
    v("IsShowGameBox", IsShowGameBox);
    v("IsShowGameScratch", IsShowGameScratch);
    v("IsShowPuzzle", IsShowPuzzle);
    // The step is saved as its number, so reordering the GuideStep values would change what older
    // saves mean.
    v("GameGuideStep", GameGuideStep);
  }
};

}  // namespace BINGO
