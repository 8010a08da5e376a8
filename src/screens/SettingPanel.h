// The settings pop-up: music, sound and vibration switches that act at once and persist, the
// player's name, the accessibility settings, and the terms of use and help.
#pragma once

#include <utility>
#include <vector>

#include "basics/AccessibilityOptions.h"
#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class InputField;
}  // namespace Platform

namespace BINGO {

class SettingPanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> m_UserNameButton;
  Platform::Ptr<Platform::Button> m_MusicButton;
  Platform::Ptr<Platform::Button> m_SoundButton;
  Platform::Ptr<Platform::Button> m_VibrationButton;
  // The accessibility section: shapes beside colours, large numbers, reduced motion, call-outs.
  Platform::Ptr<Platform::Button> m_ColourCuesButton;
  Platform::Ptr<Platform::Button> m_LargeNumbersButton;
  Platform::Ptr<Platform::Button> m_ReducedMotionButton;
  Platform::Ptr<Platform::Button> m_CallOutsButton;
  Platform::Ptr<Platform::Button> m_TermsOfUseButton;
  Platform::Ptr<Platform::Button> m_HelpButton;
  Platform::Ptr<Platform::Button> m_CloseButton;
  Platform::Ptr<Platform::InputField> m_UserNameInputField;

  SettingPanel();
  void OnEnable() override;
  void InitButton() override;
  // The end of the show animation: the close button becomes usable.
  void OnShowAniEnd();
  std::string_view TypeName() const override { return PanelName::SettingPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void Refresh();
  std::vector<std::pair<Platform::Button*, AccessibilityOption>> AccessibilityButtons() const;
  static void ShowState(Platform::Button* button, bool on);
};

}  // namespace BINGO
