// The cash-out flow's component types for the templates.
#pragma once

namespace BINGO {

void RegisterCashoutComponents();

}  // namespace BINGO
