/*
 * Turns clicks and scratch progress into effects and label text. Start() connects the button and
 * the card to their handlers, which keep the count and fraction the getters return and rewrite the
 * labels from their formats. Headless, a coroutine sends clicks and drags through Input instead of
 * calling the handlers. Parts left unset are skipped.
 */
#include "app/demo/DemoScreen.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Application.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/Text.h"

namespace App {

using namespace Platform;

std::string FormatOne(const std::string& format, const std::string& value) {
  std::string out = format;
  // The search resumes behind the inserted text, so a value that itself contains {0} is not
  // replaced again and the loop ends. With "{0}/{0}" and "12" the second search starts at 2 and
  // the result is "12/12".
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
    out.replace(at, 3, value);
  return out;
}

void DemoScreen::Fields(FieldVisitor& v) {
  v.Field("mPlayButton", mPlayButton);
  v.Field("mClicksText", mClicksText);
  v.Field("mBurst", mBurst);
  v.Field("mScratch", mScratch);
  v.Field("mScratchText", mScratchText);
  v.Field("mStar", mStar);
  v.Field("clicksFormat", clicksFormat);
  v.Field("scratchFormat", scratchFormat);
  v.Field("popFromScale", popFromScale);
  v.Field("popDuration", popDuration);
  v.Field("autoplayHeadless", autoplayHeadless);
  v.Field("autoplayStart", autoplayStart);
  v.Field("autoplayEvery", autoplayEvery);
}

void DemoScreen::Start() {
  if (mPlayButton) mPlayButton->onClick.AddListener([this] { Click(); });
  if (mScratch) mScratch->onProgress.AddListener([this](float f) { ShowScratch(f); });
  ShowClicks();
  ShowScratch(0);
  if (autoplayHeadless && Application::isHeadless()) StartCoroutine(Autoplay());
}

void DemoScreen::Click() {
  ++clicks_;
  ShowClicks();
  if (mPlayButton) {
    RectTransform& t = mPlayButton->transform();
    // A pop still running from an earlier click would go on writing the scale, so it is ended
    // before the scale drops back to popFromScale.
    Tween::Kill(mPlayButton->gameObject());
    t.localScale = {popFromScale, popFromScale};
    DOScale(t, 1.f, popDuration).SetEase(Ease::OutBack);
  }
  if (mBurst) {
    mBurst->Stop(false);
    mBurst->Play();
  }
  if (mStar) mStar->SetTrigger("Pulse");
}

void DemoScreen::ShowClicks() {
  if (mClicksText) mClicksText->text = FormatOne(clicksFormat, std::to_string(clicks_));
}

void DemoScreen::ShowScratch(float fraction) {
  erased_ = fraction;
  // Rounds to the nearest whole percent, where a bare cast would cut off: 0.376 shows as 38, not
  // 37.
  if (mScratchText) mScratchText->text = FormatOne(scratchFormat, std::to_string(static_cast<int>(std::lround(fraction * 100))));
}

Routine DemoScreen::Autoplay() {
  co_await Wait::Seconds(autoplayStart);
  for (int stroke = 0;; ++stroke) {
    if (mPlayButton) Input::Click(mPlayButton->gameObject());
    if (mScratch) {
      // A diagonal stroke across the card, a little lower each time.
      const auto corners = mScratch->transform().GetWorldCorners();
      const Vector2 lo = corners[0], hi = corners[2];
      // The stroke's start height as a share of the card runs through 0.8, 0.55, 0.3 and 0.05,
      // then begins again at 0.8.
      const float row = 0.8f - 0.25f * static_cast<float>(stroke % 4);
      const Vector2 from{lo.x + (hi.x - lo.x) * 0.1f, lo.y + (hi.y - lo.y) * row};
      const Vector2 to{lo.x + (hi.x - lo.x) * 0.9f, lo.y + (hi.y - lo.y) * (row - 0.15f)};
      Input::Drag(from, to, 16);
    }
    co_await Wait::Seconds(autoplayEvery);
  }
}

}  // namespace App
