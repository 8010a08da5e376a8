// Registers the extra bonus meter and the pickups by type name, for the layout templates,
// and fills the round's links to the meter.
#pragma once

namespace BINGO {
void RegisterPickupsComponents();
}
