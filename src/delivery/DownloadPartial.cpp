/*
 * Turns a button press into a timed fill that ends by marking a feature as downloaded. Awake wires
 * the events, OnBtnClick starts the Fill routine, and Fill raises OnDownload, whose listener calls
 * OnDownloadFunc to set the flag that GetDownloadState reads. A subclass that overrides one of
 * these two has to override the other for the same flag, or later presses do not reach ShowPanel.
 * The bar follows elapsed time, not the transfer of data.
 */
#include "delivery/DownloadPartial.h"

#include <algorithm>

#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "widgets/Progress.h"

namespace BINGO {

void DownloadPartial::Fields(Platform::FieldVisitor& v) {
  v.Field("abNames", abNames);
  v.Field("mBtn", mBtn);
  v.Field("redPoint", redPoint);
  v.Field("progress", progress);
  v.Field("mDownloadIcon", mDownloadIcon);
  v.Field("mMask", mMask);
  v.Field("mInterval", mInterval);
}

void DownloadPartial::Awake() {
  // The listeners hold a Ptr and test it at each call, so an event raised after this component is
  // destroyed does nothing.
  Platform::Ptr<DownloadPartial> self(this);
  if (mBtn) mBtn->onClick.AddListener([self] {
    if (self) self->OnBtnClick();
  });
  if (progress) progress->SetMaxValue(1);
  OnDownload.AddListener([self] {
    if (self) self->OnDownloadFunc();
  });
  OnTimeout.AddListener([self] {
    if (self) self->OnTimeoutFunc();
  });
}

void DownloadPartial::OnEnable() {
  SetProgressActive(false);
  UpdateActive();
  // OnDisable stops an unfinished fill but leaves isDownload set; clearing it lets the button
  // accept a press again.
  isDownload = false;
}

void DownloadPartial::OnDisable() { StopPorgressRoutine(); }

void DownloadPartial::OnBtnClick() {
  if (GetDownloadState()) {
    ShowPanel();
    return;
  }
  if (isDownload) return;
  isDownload = true;
  SendAdjust();
  SetProgressActive(true);
  if (progress) progress->SetSliderValue(0, true);
  StartProgressRoutine();
}

void DownloadPartial::UpdateActive() {
  const bool downloaded = GetDownloadState();
  SetObjectsState(downloaded, !downloaded, !downloaded);
}

void DownloadPartial::SetObjectsState(bool pointState, bool maskState, bool iconState) {
  if (redPoint) redPoint->SetActive(pointState);
  if (mMask) mMask->SetActive(maskState);
  SetDownloadIconAcitve(iconState);
}

void DownloadPartial::SetProgressActive(bool state) {
  if (progress) progress->gameObject()->SetActive(state);
}

void DownloadPartial::SetDownloadIconAcitve(bool state) {
  if (mDownloadIcon) mDownloadIcon->SetActive(state);
}

void DownloadPartial::StartProgressRoutine() {
  // A running fill is stopped first; two would both add to progressValue and fill the bar at
  // double speed.
  StopPorgressRoutine();
  fill_ = StartCoroutine(Fill());
}

void DownloadPartial::StopPorgressRoutine() {
  if (fill_.IsRunning()) StopCoroutine(fill_);
  fill_ = {};
}

Platform::Routine DownloadPartial::Fill() {
  while (progressValue < 1) {
    co_await Platform::Wait::Frame();
    // With mInterval 2 and frames of 0.02 seconds, each step adds 0.01, so the bar takes about 100
    // frames. The lower bound avoids a division by zero.
    progressValue += Platform::Time::deltaTime / std::max(mInterval, 1e-6f);
    if (progress) progress->SetSliderValue(std::min(progressValue, 1.0f), true);
  }
  // Must come before the state check, since the listener added in Awake is what sets the flag.
  OnDownload.Invoke();
  // The flag is written at once: a game that ends now still shows the feature downloaded.
  if (GetDownloadState()) SaveManager::Checkpoint("feature download");
  SetObjectsState(true, false, false);
  SetProgressActive(false);
}

bool DownloadPartial::GetDownloadState() { return SaveManager::IsPrizeDownload(); }

void DownloadPartial::ShowPanel() { Platform::Log::Warn("{}: no screen to open", gameObject()->name()); }

void DownloadPartial::OnDownloadFunc() { SaveManager::UpdatePrizeDownloadState(); }

}  // namespace BINGO
