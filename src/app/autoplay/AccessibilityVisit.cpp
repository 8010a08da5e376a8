/*
 * Drives the settings screen by clicking its real buttons, at most one click a call, so the caller
 * can let frames pass in between. OpenFromHome clicks at most once in the object's life, and Flip
 * compares live option values with the wanted ones until none is left to change.
 */
#include "app/autoplay/AccessibilityVisit.h"

#include <utility>

#include "basics/AccessibilityOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "screens/MenuPanel.h"
#include "screens/SettingPanel.h"

namespace App {

using BINGO::AccessibilityOption;
using BINGO::AccessibilityOptions;

// A failed click leaves opened_ false, so the next call at home tries again.
bool AccessibilityVisit::OpenFromHome() {
  if (opened_ || done_) return false;
  auto* menu = BINGO::MenuPanel::Instance();
  Platform::Button* button = menu ? menu->m_SettingButton.Get() : nullptr;
  if (!button || !button->gameObject()->activeInHierarchy() || !Platform::Input::Click(button->gameObject()))
    return false;
  opened_ = true;
  line_("opens the settings for the accessibility section");
  return true;
}

bool AccessibilityVisit::Flip(BINGO::SettingPanel& settings) {
  if (done_) return false;
  const std::pair<Platform::Button*, std::pair<AccessibilityOption, bool>> wanted[] = {
      {settings.m_ColourCuesButton.Get(), {AccessibilityOption::ColourCues, true}},
      {settings.m_LargeNumbersButton.Get(), {AccessibilityOption::LargeNumbers, true}},
      {settings.m_ReducedMotionButton.Get(), {AccessibilityOption::ReducedMotion, true}},
      {settings.m_CallOutsButton.Get(), {AccessibilityOption::CallOuts, false}},
  };
  for (const auto& [button, want] : wanted) {
    if (!button || AccessibilityOptions::IsOn(want.first) == want.second) continue;
    // A switch that cannot be clicked is passed over, so the visit can end with it unchanged.
    if (!Platform::Input::Click(button->gameObject())) continue;
    line_("clicks " + button->gameObject()->parent()->name() + " on SettingPanel");
    return true;
  }
  done_ = true;
  return false;
}

}  // namespace App
