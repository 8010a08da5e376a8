// A bar (a slider running 0..1) with an optional value-of-maximum label and ratio label; it
// moves at once or at mSpeed bar widths a second.
#pragma once

#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/ui/UIEvent.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

namespace V_Module {

class Progress : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Slider> mProgressSlider;
  // Argument 0 is value x maxValue, argument 1 is maxValue ("{0:N0}/{1:N0}").
  Platform::Ptr<Platform::Text> mProgressDivideText;
  std::string mDivideFormat = "{0}/{1}";
  bool mShowDivideContent = false;
  // Argument 0 is the bar's value.
  Platform::Ptr<Platform::Text> mProgressRatioText;
  std::string mRatioFormat = "{0}";
  bool mShowRatioContent = false;
  float mSpeed = 1;
  float maxValue = 1;

  // One-shot: called at the next animated start or the next end, then cleared.
  Platform::UIEvent<> OnStart;
  Platform::UIEvent<> OnEnd;

  // Sets the bar alone: labels and callbacks are left as they are.
  void InitSlider(float value);
  void SetMaxValue(float max) { maxValue = max; }
  void SetSliderValue(float value, bool immediately);
  void SetSpeed(float speed) { mSpeed = speed; }
  float Value() const;
  float Max() const { return maxValue; }

  void Awake() override;
  std::string_view TypeName() const override { return "Progress"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void SetBar(float value);
  void RefreshLabels();
  static void CallOnce(Platform::UIEvent<>& event);
  Platform::TweenHandle move_;
};

}  // namespace V_Module
