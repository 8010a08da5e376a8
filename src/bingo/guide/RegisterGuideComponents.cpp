#include "bingo/guide/RegisterGuideComponents.h"

#include "bingo/guide/GuideManager.h"
#include "bingo/guide/GuideMask.h"
#include "bingo/guide/GuidePanel.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterGuideComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<GuideManager>("GuideManager");
  ComponentRegistry::Register<GuidePanel>("GuidePanel");
  ComponentRegistry::Register<GuideMask>("GuideMask");
  GuideManager::LinkRound();
}

}  // namespace BINGO
