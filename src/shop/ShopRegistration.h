// Registers the shop's components for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterShopComponents();
}  // namespace BINGO
