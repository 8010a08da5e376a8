// How the guide panel lays out each pointer step: the overlay hole, whether the target is
// lifted above the overlay, what the focus button and the other taps do, and when the step's
// flag is stored.
#pragma once

#include "basics/GuideStep.h"
#include "platform/engine/Math.h"

namespace BINGO {

enum class GuideFocusAction {
  None,         // no focus button
  ClickTile,    // daub / open the target tile
  PressPlay,    // press the home play button, then lower the target
  OpenScratch,  // pause, raise the menu bar, open the scratch panel
  MarkOnly,     // the tap only stores the flag
};

enum class GuideOtherTaps {
  Ignored,      // only the focus button responds
  Close,        // any tap closes the panel
  LowerTarget,  // any tap lowers the lifted target and closes
};

enum class GuideFlagMoment { Never, OnShow, OnFocusTap };

struct GuideStepLayout {
  bool hole = false;                // the overlay has a hole over the target
  Platform::Vector2 holeGrowth{};   // added to the target's size for the hole
  bool lift = false;                // the target is lifted above the overlay
  bool hand = true;                 // the pointing hand is shown
  Platform::Vector2 handOffset{};   // from the target's centre
  bool groupAboveTarget = false;    // the explanation group sits at x 0, 200 above the target
  GuideFocusAction focus = GuideFocusAction::None;
  GuideOtherTaps otherTaps = GuideOtherTaps::Close;
  GuideFlagMoment flag = GuideFlagMoment::Never;

  bool UsesFocusButton() const { return focus != GuideFocusAction::None; }
  // The screen-covering button: hidden whenever the focus button is used, except with the
  // play button, where both exist.
  bool UsesClickButton() const { return !UsesFocusButton() || focus == GuideFocusAction::PressPlay; }
};

// The layout of a step; steps without a pointer get the plain "tap to close" layout.
GuideStepLayout LayoutOf(GuideStep step);

}  // namespace BINGO
