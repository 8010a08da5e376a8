// Calls the loading sequence and the feature buttons make into screens that are built on
// their own: the tip of the game manager, the loading screen, the tutorial pointer and the
// menu bar. Each screen fills its entries when it starts; an empty entry is skipped.
#pragma once

#include <functional>
#include <string>

#include "basics/GuideStep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetHooks.h"

namespace BINGO {

class Panel;

struct DeliveryLinks {
  // GameManager::ShowGameTip(content).
  static inline std::function<void(const std::string&)> ShowGameTip;
  // The live LoadingPanel, and its SetValue(value). The sequence waits until it exists.
  static inline std::function<bool()> LoadingPanelExists;
  static inline std::function<void(float)> LoadingPanelSetValue;
  // GuideManager::ShowEventGuide(step, target), and the menu bar's gold bar as its target.
  static inline std::function<void(GuideStep, Platform::GameObject*)> ShowEventGuide;
  static inline std::function<Platform::GameObject*()> MenuGoldBar;
  // MenuPanel::ShowScreenAbove(show), MenuPanel::ChangeTopPos(open).
  static inline std::function<Panel*(const std::function<Panel*()>&)> ShowScreenAboveMenu;
  static inline std::function<void(bool)> ChangeTopPos;

 private:
  // Empties every entry (on Application::Reset()).
  static void Clear() {
    ShowGameTip = {};
    LoadingPanelExists = {};
    LoadingPanelSetValue = {};
    ShowEventGuide = {};
    MenuGoldBar = {};
    ShowScreenAboveMenu = {};
    ChangeTopPos = {};
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace BINGO
