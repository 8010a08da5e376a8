// Registers the core components, and those of the panel system and audio it starts (safe to
// call again).
#pragma once

namespace BINGO {
void RegisterCoreComponents();
}
