/*
 * Adds SaveManager to the component registry by type and keeps no state here.
 */
#include "core/save/SaveRegistration.h"

#include "core/save/SaveManager.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterSaveComponents() { Platform::ComponentRegistry::Register<SaveManager>(); }

}  // namespace BINGO
