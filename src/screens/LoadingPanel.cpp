/*
 * Drives the loading bar and hands over to the next screen. Awake starts the run to kLoadingValue,
 * a later SetValue of 1 or more arms Finish, and Finish picks the disclaimer or GoHome. Update
 * polls LoadingFailure on the side and swaps bar and message; the finishing_ flag keeps the
 * hand-over to a single run.
 */
#include "screens/LoadingPanel.h"

#include "bingo/GameHelper.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "delivery/LoadingFailure.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/DisclaimerConfig.h"
#include "widgets/Progress.h"

namespace BINGO {

using namespace Platform;

void LoadingPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mProgress", mProgress);
  v.Field("mBg", mBg);
  v.Field("mToUButton", mToUButton);
  v.Field("mCashBurstFX", mCashBurstFX);
  v.Field("mLoadingText", mLoadingText);
  v.Field("mFailure", mFailure);
  v.Field("mFailureMessage", mFailureMessage);
  v.Field("mRetryButton", mRetryButton);
}

void LoadingPanel::ResetStatics() {
  OnLoadCompleted.clear();
  instance_ = nullptr;
}

void LoadingPanel::Awake() {
  instance_ = this;
  Panel::Awake();
  if (mProgress) {
    mProgress->SetSliderValue(0, true);
    mProgress->SetMaxValue(1);
  }
  SetValue(kLoadingValue);
  if (mBg) GameManager::FitScreen(mBg->transform());
}

void LoadingPanel::InitButton() {
  if (mToUButton) Extension::AddClickEvent(mToUButton.Get(), [] { PanelManager::ShowPanel("TermsOfUsePanel"); });
  if (mRetryButton) Extension::AddClickEvent(mRetryButton.Get(), [] { LoadingFailure::Retry(); });
}

void LoadingPanel::Update() {
  // Acts only when the failure state differs from what is shown, so the objects are switched once
  // per change and a retry brings the bar back.
  if (LoadingFailure::HasFailed() != showingFailure_) ShowFailure(!showingFailure_);
}

void LoadingPanel::ShowFailure(bool failed) {
  showingFailure_ = failed;
  if (mFailure) mFailure->SetActive(failed);
  if (mProgress) mProgress->gameObject()->SetActive(!failed);
  if (mLoadingText) mLoadingText->SetActive(!failed);
}

std::optional<std::string> LoadingPanel::ShownFailureMessage() {
  LoadingPanel* panel = Instance();
  if (!panel || !panel->showingFailure_ || !panel->mFailure || !panel->mFailure->activeInHierarchy() ||
      !panel->mFailureMessage)
    return std::nullopt;
  return panel->mFailureMessage->text;
}

void LoadingPanel::Start() {
  // The launch's failure screen has no panel system to open the terms with.
  if (mToUButton && !PanelManager::instance()) mToUButton->gameObject()->SetActive(false);
  // The listeners are copied onto this panel's hide event here, so one added after Start is not
  // called for this panel.
  for (const auto& listener : OnLoadCompleted) AddPanelHideEvent(listener);
  StartCoroutine(BurstLater());
}

Routine LoadingPanel::BurstLater() {
  co_await Wait::Seconds(kBurstDelay);
  if (mCashBurstFX) mCashBurstFX->Play();
}

void LoadingPanel::SetValue(float value) {
  if (!mProgress) {
    // Without a bar there is no end event to wait for, so Finish starts directly.
    if (value >= 1 && !finishing_) {
      finishing_ = true;
      StartCoroutine(Finish());
    }
    return;
  }
  if (value >= 1 && !finishing_) {
    finishing_ = true;
    // The listener is added before the slider moves, so the end of this last run cannot be missed.
    // SetValue(0.8) adds none; SetValue(1) adds one, and a second SetValue(1) only moves the
    // slider.
    Ptr<LoadingPanel> self = this;
    mProgress->OnEnd.AddListener([self] {
      if (self.IsAlive()) self->StartCoroutine(self->Finish());
    });
  }
  mProgress->SetSliderValue(value, false);
}

Routine LoadingPanel::Finish() {
  co_await Wait::Seconds(kFinishWait);
  // The instance check comes first because the table is read through it; without tables the
  // disclaimer counts as switched off and GoHome runs.
  const bool disclaimerOpen = ConfigManager::Instance() && ConfigManager::DisclaimerConfig().GetIsShowDisclaimer();
  if (!disclaimerOpen || SaveManager::isAcceptTermOfUs())
    GoHome();
  else
    PanelManager::ShowPanel("DisclaimerPanel");
}

void LoadingPanel::GoHome() {
  // The loading screen is hidden last, so its hide listeners run after the next screens have been
  // requested.
  PanelManager::ShowPanel("MenuPanel");
  if (SaveManager::GetGameGuideStep() >= GuideStep::Step_NewbieGuideCompleted) {
    PanelManager::ShowPanel("HomePanel");
  } else {
    // The tutorial round is played on one board, set before the game panel is shown.
    GameHelper::SetBingoBoardCount(1);
    PanelManager::ShowPanel("GamePanel");
  }
  PanelManager::HidePanel("LoadingPanel");
}

}  // namespace BINGO
