// Registers the mini-game components (with the reward display's they show) for layout
// templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterMinigamesComponents();
// Fills the round's links (RoundLinks) with the half wheel, the slot machine and the box
// pop-ups.
void ConnectMinigamesLinks();
}  // namespace BINGO
