// The kinds and states of panels and the show/hide notification they raise.
#pragma once

#include <cstdint>
#include <string>

#include "basics/Action.h"

namespace BINGO {

class Panel;

enum class PanelType : int32_t { Null = 0, BasicPanel = 1, PopPanel = 2 };
enum class PanelState : int32_t { Null = 0, Show = 1, Hide = 2 };

struct PanelEventArgs {
  std::string panelName;
  PanelState panelState = PanelState::Null;
  PanelType panelType = PanelType::Null;
};

// Pop-up requests since the last reset of the panel system: made, shown at once, queued, shown
// from the queue (a show that found no panel counts as not shown).
struct PanelQueueCounts {
  int requested = 0;
  int shownAtOnce = 0;
  int queued = 0;
  int shownFromQueue = 0;
};

// (sender, args): the sender is the panel concerned.
using PanelSystemEventHandler = Action<Panel*, const PanelEventArgs&>;

}  // namespace BINGO
