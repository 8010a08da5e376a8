// Registers the panel system's components and the panel table's asset loader (safe to call
// again).
#pragma once

namespace BINGO {
void RegisterPanelsComponents();
}
