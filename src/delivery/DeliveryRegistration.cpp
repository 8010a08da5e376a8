/*
 * Hooks the delivery into the program through a single call that hands its component types to
 * ComponentRegistry, lets GameLaunch add its scenes, and stores ABTools::ShowPanle in the static
 * hook ShopBuyPanel::ShowFromBundle, which holds this function only from then on.
 */
#include "delivery/DeliveryRegistration.h"

#include "delivery/ABTools.h"
#include "delivery/DownloadManager.h"
#include "delivery/DownloadPartials.h"
#include "delivery/GameLaunch.h"
#include "launcher/Rez2LoadDll.h"
#include "platform/templates/ComponentRegistry.h"
#include "shop/ShopBuyPanel.h"

namespace BINGO {

void RegisterDeliveryComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<DownloadManager>();
  ComponentRegistry::Register<DownloadPartial>();
  ComponentRegistry::Register<DownloadPartial_Prize>();
  ComponentRegistry::Register<DownloadPartial_Cash>();
  ComponentRegistry::Register<DownloadPartial_Shop>();
  ComponentRegistry::Register<DownloadPartial_Task>();
  ComponentRegistry::Register<Rez2::Rez2LoadDll>();
  ComponentRegistry::Register<GameLaunch>();
  GameLaunch::RegisterScenes();
  // The shop asks for its purchase dialog from its own bundle.
  ShopBuyPanel::ShowFromBundle = &ABTools::ShowPanle;
}

}  // namespace BINGO
