// Registers the mini-game and reward components for layout templates, and connects the
// round's calls to the half wheel, the slot machine and the box pop-ups (safe to call again).
#pragma once

namespace BINGO {
void RegisterMinigamesComponents();
// Fills the round's links (RoundLinks) with this build's mini-games.
void ConnectRoundLinks();
}  // namespace BINGO
