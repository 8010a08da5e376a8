/*
 * Makes the shop's item, panel and buy panel component types known to the component registry, one
 * call per type.
 */
#include "shop/ShopRegistration.h"

#include "platform/templates/ComponentRegistry.h"
#include "shop/ShopBuyPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"

namespace BINGO {

void RegisterShopComponents() {
  using Platform::ComponentRegistry;
  ComponentRegistry::Register<ShopItem>();
  ComponentRegistry::Register<ShopPanel>();
  ComponentRegistry::Register<ShopBuyPanel>();
}

}  // namespace BINGO
