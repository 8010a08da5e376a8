/*
 * Registers the delivery component types under text names for the component registry, then the two
 * scenes of the launch. It needs to run before the launch scene is loaded.
 */
#include "delivery/Registration.h"

#include "delivery/DownloadManager.h"
#include "delivery/DownloadPartials.h"
#include "delivery/GameLaunch.h"
#include "launcher/Rez2LoadDll.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

// The names are literals, so renaming a class leaves its registered name unchanged; a new feature
// class needs its own line here.
void RegisterDelivery() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<DownloadManager>("DownloadManager");
  ComponentRegistry::Register<DownloadPartial>("DownloadPartial");
  ComponentRegistry::Register<DownloadPartial_Prize>("DownloadPartial_Prize");
  ComponentRegistry::Register<DownloadPartial_Cash>("DownloadPartial_Cash");
  ComponentRegistry::Register<DownloadPartial_Shop>("DownloadPartial_Shop");
  ComponentRegistry::Register<DownloadPartial_Task>("DownloadPartial_Task");
  ComponentRegistry::Register<Rez2::Rez2LoadDll>("Rez2LoadDll");
  ComponentRegistry::Register<GameLaunch>("GameLaunch");
  GameLaunch::RegisterScenes();
}

}  // namespace BINGO
