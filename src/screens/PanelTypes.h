// The kinds and states of panels and the show/hide notification they raise.
#pragma once

#include <cstdint>
#include <string>

#include "core/Action.h"

namespace BINGO {

class Panel;

enum class PanelType : int32_t { Null = 0, BasicPanel = 1, PopPanel = 2 };
enum class PanelState : int32_t { Null = 0, Show = 1, Hide = 2 };

struct PanelEventArgs {
  std::string panelName;
  PanelState panelState = PanelState::Null;
  PanelType panelType = PanelType::Null;
};

// (sender, args): the sender is the panel concerned.
using PanelSystemEventHandler = Action<Panel*, const PanelEventArgs&>;

}  // namespace BINGO
