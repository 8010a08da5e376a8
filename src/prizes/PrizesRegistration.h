// Registers the prize screens and their pieces for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterPrizesComponents();
}
