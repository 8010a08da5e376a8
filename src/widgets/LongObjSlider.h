// A label too wide for its window that scrolls back and forth: left to the end, a pause,
// right to the start, a pause, and so on.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Text;
}

namespace V_Module {

class LongObjSlider : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::GameObject> mMaskTrans;  // the visible window
  Platform::Ptr<Platform::Text> mContentText;      // the label inside it
  float mDistancePerFrame = 100;                   // units per second
  bool mIsManually = false;                        // when false, scrolling starts by itself

  // Sets the text and, unless manual, measures it again.
  void SetContentText(std::string text);
  // Fits the label to its text; scrolls when it is wider than the window, otherwise rests
  // at the start.
  void StartMove();
  bool isMoving() const { return move_.IsRunning(); }
  bool turnDir() const { return _turnDir; }

  void OnEnable() override;
  void Start() override;
  std::string_view TypeName() const override { return "LongObjSlider"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Scroll(float offset);
  bool _turnDir = false;  // true while moving right
  Platform::RoutineHandle move_;
};

}  // namespace V_Module
