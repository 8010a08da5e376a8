/*
 * Makes ConfigManager known to the component registry under its own type.
 */
#include "tables/TablesRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "tables/ConfigManager.h"

namespace BINGO {

void RegisterTablesComponents() { Platform::ComponentRegistry::Register<ConfigManager>(); }

}  // namespace BINGO
