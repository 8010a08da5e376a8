/*
 * Joins these screens to the rest of the game through function links, so the features that call
 * them need not include their headers. Most links look up the screen's instance at the moment of
 * the call, so they can be connected before a screen exists. A call that finds no instance does
 * nothing or returns a null or false answer.
 */
#include "screens/ScreensRegistration.h"

#include "bingo/RoundLinks.h"
#include "bingo/pickups/PickupLinks.h"
#include "core/GameManager.h"
#include "delivery/DeliveryLinks.h"
#include "platform/templates/ComponentRegistry.h"
#include "screens/DisclaimerPanel.h"
#include "screens/HomePanel.h"
#include "screens/LoadingPanel.h"
#include "screens/MenuPanel.h"
#include "screens/PraisePanel.h"
#include "screens/SettingPanel.h"

namespace BINGO {

void RegisterScreensComponents() {
  using Platform::ComponentRegistry;
  // A new screen needs its own line here before a template can use it as a component.
  ComponentRegistry::Register<LoadingPanel>();
  ComponentRegistry::Register<DisclaimerPanel>();
  ComponentRegistry::Register<TermsOfUsePanel>();
  ComponentRegistry::Register<HomePanel>();
  ComponentRegistry::Register<MenuPanel>();
  ComponentRegistry::Register<SettingPanel>();
  ComponentRegistry::Register<PraisePanel>();
}

void ConnectScreensLinks() {
  DeliveryLinks::ShowGameTip = [](const std::string& tip) { GameManager::ShowGameTip(tip); };
  DeliveryLinks::LoadingPanelExists = [] { return LoadingPanel::Instance() != nullptr; };
  DeliveryLinks::LoadingPanelSetValue = [](float v) {
    if (auto* loading = LoadingPanel::Instance()) loading->SetValue(v);
  };
  // The guide fills the round's pointer entry; the loading side goes through it.
  DeliveryLinks::ShowEventGuide = [](GuideStep step, Platform::GameObject* target) {
    // The entry is read at each call, so it may be filled after this function has run; until then
    // the request is dropped.
    if (RoundLinks::ShowEventGuide) RoundLinks::ShowEventGuide(step, target);
  };
  DeliveryLinks::MenuGoldBar = []() -> Platform::GameObject* {
    auto* menu = MenuPanel::Instance();
    return menu ? menu->GoldBar() : nullptr;
  };
  // ShowScreenAbove is static, so its address fits the link without an instance check here.
  DeliveryLinks::ShowScreenAboveMenu = &MenuPanel::ShowScreenAbove;
  DeliveryLinks::ChangeTopPos = [](bool open) {
    if (auto* menu = MenuPanel::Instance()) menu->ChangeTopPos(open);
  };
  RoundLinks::InOrOutGame = [] {
    if (auto* menu = MenuPanel::Instance()) menu->InOrOutGame();
  };
  RoundLinks::ShowScreenAboveMenu = &MenuPanel::ShowScreenAbove;
  RoundLinks::ResetNewCardTime = [] {
    if (auto* home = HomePanel::Instance()) home->ResetNewCardTime();
  };
  RoundLinks::ShowPlayButtonAni = [] {
    if (auto* home = HomePanel::Instance()) home->ShowPlayButtonAni();
  };
  PickupLinks::OnFlyBoxButton = [] {
    if (auto* home = HomePanel::Instance()) home->OnFlyBoxButton();
  };
}

}  // namespace BINGO
