// Registers the round's components by type name, for the layout templates, with the tutorial's
// and the pickups' (which fill their round links).
#pragma once

namespace BINGO {
void RegisterBingoComponents();
}
