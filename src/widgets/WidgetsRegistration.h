// Registers the widget components (safe to call again).
#pragma once

namespace V_Module {
void RegisterWidgetsComponents();
}
