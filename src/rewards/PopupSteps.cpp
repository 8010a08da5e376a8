/*
 * Wraps ad requests into AdsData for MaxManager and runs the timed effects of pop-ups. A timed
 * helper does its first half at once, then leaves the second to a coroutine started on the
 * caller's behaviour.
 */
#include "rewards/PopupSteps.h"

#include "ads_analytics/MaxManager.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/ParticleSystem.h"

namespace BINGO::PopupSteps {

namespace {

Platform::Routine GrowLater(Platform::Ptr<Platform::GameObject> button, float delay) {
  co_await Platform::Wait::Seconds(delay);
  // The button may be destroyed during the wait, so the pointer is tested again here.
  if (!button) co_return;
  button->SetActive(true);
  auto& t = button->transform();
  t.localScale = {0, 0};
  Platform::DOScale(t, 1.f, kLateGrowTime).SetEase(Platform::Ease::OutQuad);
}

Platform::Routine StopLater(Platform::Ptr<Platform::ParticleSystem> fx, float seconds) {
  co_await Platform::Wait::Seconds(seconds);
  if (fx) fx->Stop();
}

}  // namespace

void ShowLate(Platform::Behaviour& owner, Platform::GameObject* button, float delay) {
  if (!button) return;
  // Ends tweens already running on the button so they cannot compete with the later growth.
  Platform::Tween::Kill(button);
  button->SetActive(false);
  owner.StartCoroutine(GrowLater(button, delay));
}

void PlayFor(Platform::Behaviour& owner, Platform::ParticleSystem* fx, float seconds) {
  if (!fx) return;
  fx->Play();
  owner.StartCoroutine(StopLater(fx, seconds));
}

void RequestRewardedAd(const std::string& placement, std::function<void()> completed) {
  AdsData data;
  data.Detail = placement;
  data.OnVideo_Completed = std::move(completed);
  MaxManager::ShowRV(std::move(data));
}

void RequestInterstitial(const std::string& placement, std::function<void()> done) {
  AdsData data;
  data.Detail = placement;
  // An interstitial that fails to display goes on the same way.
  data.OnVideo_OverTime = done;
  // The copy for the other callback has to come first, because this move leaves `done` without a
  // dependable value.
  data.OnVideo_Completed = std::move(done);
  MaxManager::ShowIV(std::move(data));
}

Platform::Vector2 WorldOrigin() { return Platform::RectTransform::RootSize() / 2.f; }

}  // namespace BINGO::PopupSteps
