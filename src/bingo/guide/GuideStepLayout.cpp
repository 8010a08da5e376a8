#include "bingo/guide/GuideStepLayout.h"

namespace BINGO {

GuideStepLayout LayoutOf(GuideStep step) {
  GuideStepLayout l;
  switch (step) {
    case GuideStep::Step_ClickFirstTile:
      l.hole = true;
      l.focus = GuideFocusAction::ClickTile;
      l.otherTaps = GuideOtherTaps::Ignored;
      break;
    case GuideStep::Step_ClickCashBar:
      l.lift = true;
      l.handOffset = {-100, 0};
      l.otherTaps = GuideOtherTaps::LowerTarget;
      l.flag = GuideFlagMoment::OnShow;
      break;
    case GuideStep::Step_ClickGoldBar:
      l.lift = true;
      l.otherTaps = GuideOtherTaps::LowerTarget;
      l.flag = GuideFlagMoment::OnShow;
      break;
    case GuideStep::Step_ShowFinishFirstBingoGameTip:
      l.hand = false;
      l.otherTaps = GuideOtherTaps::Close;
      break;
    case GuideStep::Step_HomePlayGuide:
      l.hole = true;
      l.lift = true;
      l.focus = GuideFocusAction::PressPlay;
      l.otherTaps = GuideOtherTaps::LowerTarget;
      l.flag = GuideFlagMoment::OnShow;
      break;
    case GuideStep::Step_ShowGamePropGuide:
      l.hole = true;
      l.lift = true;
      l.otherTaps = GuideOtherTaps::LowerTarget;
      l.flag = GuideFlagMoment::OnShow;
      break;
    case GuideStep::Step_ShowGameBoxGuide:
      // Opening the box stores the flag.
      l.hole = true;
      l.groupAboveTarget = true;
      l.focus = GuideFocusAction::ClickTile;
      l.otherTaps = GuideOtherTaps::Ignored;
      break;
    case GuideStep::Step_ShowGameScratchGuide:
      l.hole = true;
      l.focus = GuideFocusAction::OpenScratch;
      l.otherTaps = GuideOtherTaps::Ignored;
      l.flag = GuideFlagMoment::OnFocusTap;
      break;
    case GuideStep::Step_ShowPuzzleGuide:
      l.hole = true;
      l.holeGrowth = {36, 90};
      l.focus = GuideFocusAction::MarkOnly;
      l.otherTaps = GuideOtherTaps::Ignored;
      l.flag = GuideFlagMoment::OnFocusTap;
      break;
    default:
      break;
  }
  return l;
}

}  // namespace BINGO
