// Registers the reward display's components for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterRewardsComponents();
}
