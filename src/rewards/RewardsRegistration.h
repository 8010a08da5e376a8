// Registers the reward display's components for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterRewardsComponents();
// Fills the save store's links (SaveLinks) with the prize rules it runs at a sign-in and at
// the day change.
void ConnectRewardsLinks();
}  // namespace BINGO
