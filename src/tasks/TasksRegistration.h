// Registers the task list's components for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterTasksComponents();
}  // namespace BINGO
