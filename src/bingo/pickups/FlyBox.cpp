/*
 * Runs the box through a repeating cycle: Show starts a flight, Click or Hide ends it, and both go
 * through StartCountdown to the coroutine that calls Show again. The flag flying_ tells the two
 * phases apart and decides whether the countdown starts afresh or goes on.
 */
#include "bingo/pickups/FlyBox.h"

#include <algorithm>

#include "bingo/pickups/PickupLinks.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"

namespace BINGO {

using Platform::Ease;
using Platform::Vector2;
namespace Wait = Platform::Wait;

void FlyBox::Fields(Platform::FieldVisitor& v) {
  v.Field("m_Box", m_Box);
  v.Field("mButton", mButton);
  v.Field("mHomeRect", mHomeRect);
  v.Field("originX", originX);
}

std::vector<Vector2> FlyBox::MakePath(float& originX, float h, Platform::RandomGenerator& rng) {
  // originX is the caller's own variable, so a flip carries over to the next flight.
  if (rng.Range(0, 2) == 1) originX = -originX;
  std::vector<Vector2> points;
  for (int k = 0; k < 4; ++k) {
    // With h = 1920 the offset is 600, so y runs 0, -200, -400, -600 before the random shift,
    // while x switches sides at each point.
    const float n = 600.f - 200.f * k;
    const float x = k % 2 == 0 ? originX : -originX;
    const int r = rng.Range(-100, 100);
    points.push_back({x, n - (h / 2 - 360) + r});
  }
  if (rng.Range(0, 2) == 1) std::reverse(points.begin(), points.end());
  return points;
}

void FlyBox::Awake() {
  initialPosition = transform().anchoredPosition;
  if (mButton) mButton->onClick.AddListener([this] { Click(); });
}

void FlyBox::Start() {
  started_ = true;
  Show();
}

void FlyBox::OnEnable() {
  // The first enabling comes before Start, so started_ is still false and no countdown begins;
  // Start shows the box at once instead.
  transform().localScale = {0, 0};
  // Back on screen: the return timer goes on where it stopped.
  if (started_ && !flying_) StartCountdown();
}

void FlyBox::OnDisable() {
  quence.Kill();
  Platform::Tween::Kill(gameObject());
  // A flight cut short is not resumed: a full countdown is set here, and OnEnable starts the
  // coroutine that runs it.
  if (flying_) {
    flying_ = false;
    countdown.Start(showTime);
  }
}

void FlyBox::ShowLook(int index) {
  for (size_t i = 0; i < m_Box.size(); ++i)
    if (m_Box[i]) m_Box[i]->SetActive(static_cast<int>(i) == index);
}

void FlyBox::SetTappable(bool tappable) {
  if (mButton) mButton->interactable = tappable;
}

void FlyBox::Show() {
  countdownRoutine_.Stop();
  countdown.running = false;
  flying_ = true;
  ShowLook(0);
  quence.Kill();
  Platform::Tween::Kill(gameObject());
  auto& t = transform();
  t.localScale = {0, 0};
  SetTappable(false);
  const float h = mHomeRect ? mHomeRect->transform().rect().height : Platform::RectTransform::RootSize().y;
  movePaths = MakePath(originX, h, Platform::Random::Generator());
  t.anchoredPosition = movePaths.front();
  std::vector<Vector2> rest(movePaths.begin() + 1, movePaths.end());
  quence = Platform::Sequence::Create();
  // Growing ends at 0.5 s, the pause at 0.7 s, and the path would end at 20.2 s, so Hide at 20 s
  // cuts off its last stretch.
  quence.Append(Platform::DOScale(t, 1.f, kGrowTime).SetEase(Ease::OutBack))
      .InsertCallback(kGrowTime, [this] { SetTappable(true); })
      .AppendInterval(kPauseTime)
      .Append(Platform::DOLocalPath(t, rest, kFlightTime, Platform::PathType::CatmullRom).SetEase(Ease::Linear))
      .InsertCallback(kHideAt, [this] { Hide(); });
  quence.SetTarget(gameObject());
}

void FlyBox::Click() {
  if (!flying_) return;
  // Pausing keeps the Hide callback from firing after a tap. The shrink below is a separate tween,
  // so it still runs.
  quence.Pause();
  SetTappable(false);
  if (PickupLinks::OnFlyBoxButton) PickupLinks::OnFlyBoxButton();
  ShowLook(1);
  Platform::DOScale(transform(), 0.f, kShrinkTime).SetDelay(kOpenShrinkDelay).SetEase(Ease::InBack);
  StartCountdown();
}

void FlyBox::Hide() {
  SetTappable(false);
  quence.Kill();
  Platform::DOScale(transform(), 0.f, kShrinkTime);
  StartCountdown();
}

void FlyBox::StartCountdown() {
  if (flying_) {
    flying_ = false;
    countdown.Start(showTime);
  } else if (!countdown.running) {
    countdown.Start(showTime);
  }
  // The old coroutine is stopped first so that two never tick the same countdown. On an inactive
  // object none is started; OnEnable does that.
  countdownRoutine_.Stop();
  if (isActiveAndEnabled()) countdownRoutine_ = StartCoroutine(Countdown());
}

Platform::Routine FlyBox::Countdown() {
  while (countdown.running) {
    co_await Wait::Seconds(1);
    if (countdown.Tick()) Show();
  }
}

}  // namespace BINGO
