// Registers the table holder for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterTablesComponents();
}
