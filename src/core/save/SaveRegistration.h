// Registers the save store for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterSaveComponents();
}
