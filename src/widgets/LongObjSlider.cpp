/*
 * Sizes a label to its text and, when it is wider than its window, scrolls it back and forth in a
 * coroutine. OnEnable, Start and SetContentText lead to StartMove, which stops the previous run
 * before starting another, so at most one routine moves the label. In manual mode the owner calls
 * StartMove itself.
 */
#include "widgets/LongObjSlider.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"

namespace V_Module {

namespace {
// Seconds of rest at either end.
constexpr double kTurnPause = 0.5;
}

void LongObjSlider::Fields(Platform::FieldVisitor& v) {
  v.Field("mMaskTrans", mMaskTrans);
  v.Field("mContentText", mContentText);
  v.Field("mDistancePerFrame", mDistancePerFrame);
  v.Field("mIsManually", mIsManually);
}

void LongObjSlider::OnEnable() {
  if (!mIsManually) StartMove();
}

void LongObjSlider::Start() {
  if (!mIsManually) StartMove();
}

void LongObjSlider::SetContentText(std::string text) {
  if (!mContentText.IsAlive()) return;
  mContentText->text = std::move(text);
  // While inactive, the text is only stored; OnEnable measures it later.
  if (!mIsManually && isActiveAndEnabled()) StartMove();
}

void LongObjSlider::StartMove() {
  if (!mContentText.IsAlive() || !mMaskTrans.IsAlive() || !isActiveAndEnabled()) return;
  auto& label = mContentText->transform();
  // The label's width follows its text at once.
  label.SetSize({mContentText->PreferredSize().x, label.size().y});
  // The part that does not fit: a label of 500 in a window of 300 gives 200, so x travels between
  // 0 and -200.
  const float offset = label.size().x - mMaskTrans->transform().size().x;
  // Stopped before the width test, so a new text that fits also ends an old scroll.
  move_.Stop();
  _turnDir = false;
  if (offset <= 0) {
    label.anchoredPosition.x = 0;
    return;
  }
  move_ = StartCoroutine(Scroll(offset));
}

Platform::Routine LongObjSlider::Scroll(float offset) {
  // A random delay of up to a second puts labels started together out of step.
  co_await Platform::Wait::Seconds(Platform::Random::Range(0.f, 1.f));
  for (;;) {
    // Each pass gives up a frame here, without which the loop would never return control. The
    // label is checked and fetched again afterwards because it may be gone after a wait.
    co_await Platform::Wait::Frame();
    if (!mContentText.IsAlive()) co_return;
    auto& label = mContentText->transform();
    // Scaled by the frame's time: 100 units a second over 0.02 seconds is 2 units.
    const float step = mDistancePerFrame * Platform::Time::deltaTime;
    if (!_turnDir) {
      label.anchoredPosition.x -= step;
      // x may pass the end by part of a step; it is not pulled back, and the next leg starts from
      // there.
      if (label.anchoredPosition.x <= -offset) {
        _turnDir = true;
        co_await Platform::Wait::Seconds(kTurnPause);
      }
    } else {
      label.anchoredPosition.x += step;
      if (label.anchoredPosition.x >= 0) {
        _turnDir = false;
        co_await Platform::Wait::Seconds(kTurnPause);
      }
    }
  }
}

}  // namespace V_Module
