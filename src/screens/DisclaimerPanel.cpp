/*
 * Runs the disclaimer and the terms of use, two panels that copy their words from a text asset in
 * Awake. Accepting the disclaimer stores the consent and hides the panel; LoadingPanel::GoHome
 * then follows from HidePanel or, with an animator, from OnHideAniEnd.
 */
#include "screens/DisclaimerPanel.h"

#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/resources/TextAsset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/LoadingPanel.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using namespace Platform;

void DisclaimerPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mToUButton", mToUButton);
  v.Field("mAcceptButton", mAcceptButton);
  v.Field("mContent", mContent);
  v.Field("mContentText", mContentText);
}

void DisclaimerPanel::Awake() {
  Panel::Awake();
  if (mContent && mContentText) mContent->text = mContentText->text();
}

void DisclaimerPanel::InitButton() {
  if (mToUButton) Extension::AddClickEvent(mToUButton.Get(), [] { PanelManager::ShowPanel("TermsOfUsePanel"); });
  if (mAcceptButton)
    Extension::AddClickEvent(mAcceptButton.Get(), [this] {
      // Stored before hiding, so the consent is on record by the time GoHome runs.
      SaveManager::SetAcceptTermOfUs(true);
      PanelManager::HidePanel(this);
    });
}

void DisclaimerPanel::HidePanel() {
  // Read before the base class starts hiding. With a live animator GoHome is left to OnHideAniEnd,
  // so the two paths do not both open the game.
  const bool animated = mAnimator.IsAlive();
  Panel::HidePanel();
  if (!animated) LoadingPanel::GoHome();
}

void DisclaimerPanel::OnHideAniEnd() {
  Panel::OnHideAniEnd();
  LoadingPanel::GoHome();
}

void TermsOfUsePanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("m_CloseButton", m_CloseButton);
  v.Field("mContent", mContent);
  v.Field("mContentText", mContentText);
}

void TermsOfUsePanel::Awake() {
  Panel::Awake();
  if (mContent && mContentText) mContent->text = mContentText->text();
}

// Closing the terms neither records consent nor calls GoHome; that is left to the disclaimer.
void TermsOfUsePanel::InitButton() {
  if (m_CloseButton) Extension::AddClickEvent(m_CloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

}  // namespace BINGO
