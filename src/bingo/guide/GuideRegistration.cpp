#include "bingo/guide/GuideRegistration.h"

#include "bingo/guide/GuideManager.h"
#include "bingo/guide/GuideMask.h"
#include "bingo/guide/GuidePanel.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterGuideComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<GuideManager>();
  ComponentRegistry::Register<GuidePanel>();
  ComponentRegistry::Register<GuideMask>();
  GuideManager::LinkRound();
}

}  // namespace BINGO
