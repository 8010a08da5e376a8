/*
 * Carries a panel through setup, hiding and the back key. A hide either finishes at once or waits
 * for the animator, whose end event comes back as a message.
 */
#include "screens/panels/Panel.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

Panel::Panel() { AddMessageHandler("OnHideAniEnd", [this] { OnHideAniEnd(); }); }

void Panel::Fields(Platform::FieldVisitor& v) {
  v.Field("mAnimator", mAnimator);
  v.Field("mBackButton", mBackButton);
  v.Field("_panelName", _panelName);
  v.Field("_panelType", _panelType);
}

void Panel::Awake() {
  InitPanelEvent();
  InitButton();
}

void Panel::AddPanelHideEvent(Action<> action) { onHidePanel.push_back(std::move(action)); }

void Panel::RemovePanelHideEvent(const Action<>& action) {
  // Searching from the end removes the latest of several equal listeners; an unknown one changes
  // nothing.
  for (size_t i = onHidePanel.size(); i-- > 0;) {
    if (onHidePanel[i] == action) {
      onHidePanel.erase(onHidePanel.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

bool Panel::IsPanelShowing() const { return gameObject() && gameObject()->activeInHierarchy(); }

void Panel::CallHideListeners() {
  // A listener may remove itself (one-shot "closed" listeners): call the list as it was.
  const auto listeners = onHidePanel;
  for (const auto& l : listeners)
    if (l) l();
}

void Panel::HidePanel() {
  if (mAnimator.IsAlive()) {
    mAnimator->SetBool("Hide", true);
  } else {
    CallHideListeners();
    gameObject()->SetActive(false);
  }
  // This runs at once in both cases, so with an animator the notification goes out while the panel
  // is still visible.
  PanelManager::OnPanelHidden(this);
}

bool Panel::OnBack() {
  Platform::Button* button = mBackButton.Get();
  if (button && button->gameObject()->activeInHierarchy() && button->IsInteractable()) {
    button->onClick.Invoke();
    return true;
  }
  return GetPanelType() == PanelType::PopPanel;
}

void Panel::OnHideAniEnd() {
  CallHideListeners();
  // "Hide" is cleared while the panel is still active, so the next show does not start with a hide
  // request pending.
  if (mAnimator.IsAlive()) mAnimator->SetBool("Hide", false);
  gameObject()->SetActive(false);
}

}  // namespace BINGO
