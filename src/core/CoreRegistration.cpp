#include "core/CoreRegistration.h"

#include "audio/AudioRegistration.h"
#include "core/EventManager.h"
#include "core/FlyItem.h"
#include "core/GameManager.h"
#include "core/GameTipItem.h"
#include "platform/templates/ComponentRegistry.h"
#include "screens/panels/ScreensRegistration.h"

namespace BINGO {

void RegisterCoreComponents() {
  Platform::ComponentRegistry::Register<EventManager>("EventManager");
  Platform::ComponentRegistry::Register<GameManager>("GameManager");
  Platform::ComponentRegistry::Register<GameTipItem>("GameTipItem");
  Platform::ComponentRegistry::Register<FlyItem>("FlyItem");
  RegisterScreenComponents();
  RegisterAudioComponents();
}

}  // namespace BINGO
