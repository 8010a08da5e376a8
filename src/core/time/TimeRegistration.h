// Registers the timer widget for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterTimeComponents();
}
