/*
 * Registers the core component types with the registry and then runs the panel and audio
 * registrations, so that a caller needs only this one call for the three groups.
 */
#include "core/CoreRegistration.h"

#include "audio/AudioRegistration.h"
#include "core/EventManager.h"
#include "core/FlyItem.h"
#include "core/GameManager.h"
#include "core/GameTipItem.h"
#include "platform/templates/ComponentRegistry.h"
#include "screens/panels/PanelsRegistration.h"

namespace BINGO {

void RegisterCoreComponents() {
  Platform::ComponentRegistry::Register<EventManager>();
  Platform::ComponentRegistry::Register<GameManager>();
  Platform::ComponentRegistry::Register<GameTipItem>();
  Platform::ComponentRegistry::Register<FlyItem>();
  RegisterPanelsComponents();
  RegisterAudioComponents();
}

}  // namespace BINGO
