// Registers the delivery's component types with the template registry and its scenes with
// the scene manager. Safe to call more than once.
#pragma once

namespace BINGO {

void RegisterDeliveryComponents();

}  // namespace BINGO
