// Registers the tutorial's components by type name, for the layout templates.
#pragma once

namespace BINGO {
void RegisterGuideComponents();
}
