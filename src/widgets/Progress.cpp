/*
 * Drives a slider and two optional labels to a value, either in one step or through a linear
 * tween. SetSliderValue is the main path: it kills the running move, writes the bar, refreshes the
 * labels and fires the one-shot events. The slider itself holds the current value, so without a
 * live slider Value reads 0.
 */
#include "widgets/Progress.h"

#include <cmath>

#include "basics/text/Format.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace V_Module {

void Progress::Fields(Platform::FieldVisitor& v) {
  v.Field("mProgressSlider", mProgressSlider);
  v.Field("mProgressDivideText", mProgressDivideText);
  v.Field("mDivideFormat", mDivideFormat);
  v.Field("mShowDivideContent", mShowDivideContent);
  v.Field("mProgressRatioText", mProgressRatioText);
  v.Field("mRatioFormat", mRatioFormat);
  v.Field("mShowRatioContent", mShowRatioContent);
  v.Field("mSpeed", mSpeed);
  v.Field("maxValue", maxValue);
}

void Progress::Awake() {
  if (mProgressDivideText.IsAlive()) mProgressDivideText->gameObject()->SetActive(mShowDivideContent);
  if (mProgressRatioText.IsAlive()) mProgressRatioText->gameObject()->SetActive(mShowRatioContent);
}

float Progress::Value() const { return mProgressSlider.IsAlive() ? mProgressSlider->value() : 0.f; }

void Progress::SetBar(float value) {
  if (mProgressSlider.IsAlive()) mProgressSlider->SetValue(value);
}

void Progress::InitSlider(float value) {
  move_.Kill();
  SetBar(value);
}

void Progress::RefreshLabels() {
  // With a value of 0.25 and a maxValue of 40 the first label gets 10 and 40. A format error there
  // also skips the second label, and is logged so that it does not escape into the tween's setter.
  try {
    const float value = Value();
    if (mProgressDivideText.IsAlive())
      mProgressDivideText->text = BINGO::Format(mDivideFormat, value * maxValue, maxValue);
    if (mProgressRatioText.IsAlive()) mProgressRatioText->text = BINGO::Format(mRatioFormat, value);
  } catch (const BINGO::FormatError& e) {
    Platform::Log::Error("Progress: {}", e.what());
  }
}

void Progress::CallOnce(Platform::UIEvent<>& event) {
  // Cleared first, so that a listener may register for the next time.
  Platform::UIEvent<> once = std::move(event);
  event = Platform::UIEvent<>();
  once.Invoke();
}

void Progress::SetSliderValue(float value, bool immediately) {
  // Otherwise a running tween would go on writing the bar against the new value.
  move_.Kill();
  if (immediately) {
    SetBar(value);
    RefreshLabels();
    CallOnce(OnEnd);
    return;
  }
  CallOnce(OnStart);
  // Distance over speed: from 0.2 to 0.7 at mSpeed 2 takes 0.25 s. It is worked out after OnStart,
  // so a speed or position set by a listener counts.
  const float duration = std::fabs(Value() - value) / mSpeed;
  // A constant speed: the bar moves linearly.
  move_ = Platform::Tween::To([this] { return Value(); },
                              [this](float v) {
                                SetBar(v);
                                RefreshLabels();
                              },
                              value, duration)
              .SetEase(Platform::Ease::Linear)
              .SetTarget(this)
              .OnComplete([this] {
                RefreshLabels();
                CallOnce(OnEnd);
              });
}

}  // namespace V_Module
