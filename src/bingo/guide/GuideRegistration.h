// Registers the tutorial's components by type name, for the layout templates, and fills the
// round's links to the guide.
#pragma once

namespace BINGO {
void RegisterGuideComponents();
}
