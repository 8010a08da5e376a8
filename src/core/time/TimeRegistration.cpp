/*
 * Adds TimeThing to the component registry by type; nothing else happens here.
 */
#include "core/time/TimeRegistration.h"

#include "core/time/TimeThing.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterTimeComponents() { Platform::ComponentRegistry::Register<TimeThing>(); }

}  // namespace BINGO
