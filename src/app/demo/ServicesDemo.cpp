/*
 * Runs a timed sequence over the panel, audio and event services and two widgets. Start() begins
 * it at once and the button begins it anew, with run_ holding the current run so that it can be
 * stopped first.
 */
#include "app/demo/ServicesDemo.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"

namespace BINGO {

namespace {
constexpr int kBalls[] = {7, 22, 42, 53, 68};
}

void ServicesDemo::Fields(Platform::FieldVisitor& v) {
  v.Field("mRoll", mRoll);
  v.Field("mBar", mBar);
  v.Field("mPlayButton", mPlayButton);
}

void ServicesDemo::Start() {
  Extension::AddButtonEvent(mPlayButton.Get(), [this] {
    // Without this the earlier run would go on calling balls and hiding panels in the middle of
    // the new one.
    run_.Stop();
    run_ = StartCoroutine(Run());
  }, AudioClipName::PlayButton);
  run_ = StartCoroutine(Run());
}

Platform::Routine ServicesDemo::Run() {
  // Two pop-ups through the queue: the second waits for the first one's hide animation.
  PanelManager::AddNeedShowPanel("DemoRewardPopup");
  PanelManager::AddNeedShowPanel("DemoNoticePopup");
  AudioManager::PlayAudio(AudioClipName::GetRewardPanel, false);

  if (mRoll.IsAlive()) {
    mRoll->SetNum(0);
    mRoll->StartRollEnd(25000, 2.5f);
  }
  if (mBar.IsAlive()) {
    mBar->InitSlider(0);
    mBar->OnEnd.AddListener([] { AudioManager::PlayAudio(AudioClipName::Bingo, false); });
    mBar->SetSliderValue(1, false);
  }
  // Five balls at 0.8 s put the first hide at 4 s, the second at 6 s and the tip at 6.5 s after
  // the start.
  for (int ball : kBalls) {
    co_await Platform::Wait::Seconds(0.8);
    AudioManager::PlayAudioBall(ball);
    Platform::Log::Info("demo: ball {}", ball);
  }
  // The pop-up may already be gone by now, since its own button hides it too, so it is hidden only
  // while it shows.
  if (PanelManager::IsPanelShowing("DemoRewardPopup")) PanelManager::HidePanel("DemoRewardPopup");
  co_await Platform::Wait::Seconds(2.0);
  if (PanelManager::IsPanelShowing("DemoNoticePopup")) PanelManager::HidePanel("DemoNoticePopup");
  co_await Platform::Wait::Seconds(0.5);
  // The ad side raises this when no video is ready: the game manager shows its tip.
  EventManager::DispatchEvent("ShowGameTip");
}

}  // namespace BINGO
