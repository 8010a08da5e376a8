// Registers the extra bonus meter and the pickups by type name, for the layout templates.
#pragma once

namespace BINGO {
void RegisterPickupComponents();
}
