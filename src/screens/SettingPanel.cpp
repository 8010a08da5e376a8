/*
 * Shows the stored settings on their buttons and writes each tap straight back to the store. Every
 * switch follows the same path: the click flips the stored value, then Refresh redraws all the
 * switches from the store, so the panel keeps no copy that could drift. The player's name works
 * differently, as it is loaded when the panel is enabled and stored on the close click.
 */
#include "screens/SettingPanel.h"

#include "audio/AudioManager.h"
#include "basics/AccessibilityOptions.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

// The animation reaches OnShowAniEnd by this message name, so the string must match the one its
// end event sends.
SettingPanel::SettingPanel() { AddMessageHandler("OnShowAniEnd", [this] { OnShowAniEnd(); }); }

void SettingPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("m_UserNameButton", m_UserNameButton);
  v.Field("m_MusicButton", m_MusicButton);
  v.Field("m_SoundButton", m_SoundButton);
  v.Field("m_VibrationButton", m_VibrationButton);
  v.Field("m_ColourCuesButton", m_ColourCuesButton);
  v.Field("m_LargeNumbersButton", m_LargeNumbersButton);
  v.Field("m_ReducedMotionButton", m_ReducedMotionButton);
  v.Field("m_CallOutsButton", m_CallOutsButton);
  v.Field("m_TermsOfUseButton", m_TermsOfUseButton);
  v.Field("m_HelpButton", m_HelpButton);
  v.Field("m_CloseButton", m_CloseButton);
  v.Field("m_UserNameInputField", m_UserNameInputField);
}

void SettingPanel::OnEnable() {
  Panel::OnEnable();
  Refresh();
  // Filling the field from the save is not an edit by the player, so its listeners are not told.
  if (m_UserNameInputField) m_UserNameInputField->SetTextWithoutNotify(SaveManager::UserName());
  // Without a show animation nothing would ever free the close button.
  if (m_CloseButton) m_CloseButton->interactable = !mAnimator.IsAlive();
}

void SettingPanel::OnShowAniEnd() {
  if (m_CloseButton) m_CloseButton->interactable = true;
}

// The two images are always set to opposite states; a button that lacks one of them simply shows
// the other.
void SettingPanel::ShowState(Button* button, bool on) {
  if (!button) return;
  if (auto* onImage = button->gameObject()->Find("OnImage")) onImage->SetActive(on);
  if (auto* offImage = button->gameObject()->Find("OffImage")) offImage->SetActive(!on);
}

void SettingPanel::Refresh() {
  ShowState(m_MusicButton.Get(), SaveManager::IsMusicOn());
  ShowState(m_SoundButton.Get(), SaveManager::IsSoundOn());
  ShowState(m_VibrationButton.Get(), SaveManager::isVibrationOn());
  for (const auto& [button, option] : AccessibilityButtons())
    ShowState(button, AccessibilityOptions::IsOn(option));
}

// Refresh and InitButton both walk this list, so a new option has to be paired with its button
// only here. Buttons the template leaves unset come through as null, and both callers skip them.
std::vector<std::pair<Button*, AccessibilityOption>> SettingPanel::AccessibilityButtons() const {
  return {{m_ColourCuesButton.Get(), AccessibilityOption::ColourCues},
          {m_LargeNumbersButton.Get(), AccessibilityOption::LargeNumbers},
          {m_ReducedMotionButton.Get(), AccessibilityOption::ReducedMotion},
          {m_CallOutsButton.Get(), AccessibilityOption::CallOuts}};
}

void SettingPanel::InitButton() {
  auto flip = [this](Button* button, bool (*get)(), void (*set)(bool)) {
    if (!button) return;
    button->onClick.AddListener([this, get, set] {
      // The cue is requested before the flip, so a tap that turns sound off asks for it while
      // sound is still on.
      AudioManager::PlayAudio(AudioClipName::SwapCard, false);
      set(!get());
      Refresh();
    });
  };
  flip(m_MusicButton.Get(), &SaveManager::IsMusicOn, &SaveManager::SetMusicOn);
  flip(m_SoundButton.Get(), &SaveManager::IsSoundOn, &SaveManager::SetSoundOn);
  flip(m_VibrationButton.Get(), &SaveManager::isVibrationOn, &SaveManager::SetVibrationOn);
  for (const auto& [button, option] : AccessibilityButtons()) {
    if (!button) continue;
    // The option is copied into the listener, because the list it came from is gone once the loop
    // ends.
    button->onClick.AddListener([this, option] {
      AudioManager::PlayAudio(AudioClipName::SwapCard, false);
      AccessibilityOptions::Set(option, !AccessibilityOptions::IsOn(option));
      Refresh();
    });
  }
  if (m_UserNameButton)
    Extension::AddClickEvent(m_UserNameButton.Get(), [this] {
      if (m_UserNameInputField) m_UserNameInputField->ActivateInputField();
    });
  // ShowPanel hides no other panel, so the settings stay open while the terms or the rules are up.
  if (m_TermsOfUseButton)
    Extension::AddClickEvent(m_TermsOfUseButton.Get(), [] { PanelManager::ShowPanel("TermsOfUsePanel"); });
  if (m_HelpButton) Extension::AddClickEvent(m_HelpButton.Get(), [] { PanelManager::ShowPanel("GameRulePanel"); });
  if (m_CloseButton)
    Extension::AddClickEvent(m_CloseButton.Get(), [this] {
      // The text is stored before the hide. A hide that does not come through this click skips the
      // save, and the next OnEnable puts the stored name back in the field.
      if (m_UserNameInputField) SaveManager::SetUserName(m_UserNameInputField->text());
      PanelManager::HidePanel(this);
    });
}

}  // namespace BINGO
