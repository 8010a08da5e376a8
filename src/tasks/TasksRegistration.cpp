/*
 * Hands the row and screen types to the component registry; another task component needs its own
 * call here.
 */
#include "tasks/TasksRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "tasks/TaskItem.h"
#include "tasks/TaskPanel.h"

namespace BINGO {

void RegisterTasksComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<TaskItem>();
  ComponentRegistry::Register<TaskPanel>();
}

}  // namespace BINGO
