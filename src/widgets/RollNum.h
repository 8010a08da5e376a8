// A counter label that runs to a new value: frame by frame at a fixed step, or over a time.
#pragma once

#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/ui/UIEvent.h"

namespace Platform {
class Text;
}

namespace V_Module {

class RollNum : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mNum;
  float mRollStepPerFrame = 0.1f;
  std::string mNumFormat = "{0}";  // applied to the value whenever it is shown
  float num = 0;

  // Called when a roll starts and when it reaches its end; listeners stay registered.
  Platform::UIEvent<> OnRollStart;
  Platform::UIEvent<> OnRollEnd;

  const std::string& GetRollText() const;
  void SetNum(float n);
  void SetRollStepPerFrame(float step) { mRollStepPerFrame = step; }
  void SetNumFormat(std::string format);

  // Frame by frame, mRollStepPerFrame a frame, replacing a running frame-stepped roll.
  void StartRollOffset(float offset);
  void StartRollEnd(float end) { StartRollOffset(end - num); }
  // Over `time` seconds; a running frame-stepped roll is left alone.
  void StartRollEnd(float end, float time);

  std::string_view TypeName() const override { return "RollNum"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void Show();
  Platform::Routine Roll(float end, bool up);
  Platform::RoutineHandle roll_;
};

}  // namespace V_Module
