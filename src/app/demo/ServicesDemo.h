// The services demo: queues two pop-ups, rolls a number, fills a bar, calls balls and shows
// a tip; the button runs it again.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
}
namespace V_Module {
class RollNum;
class Progress;
}  // namespace V_Module

namespace BINGO {

class ServicesDemo : public Platform::Behaviour {
 public:
  Platform::Ptr<V_Module::RollNum> mRoll;
  Platform::Ptr<V_Module::Progress> mBar;
  Platform::Ptr<Platform::Button> mPlayButton;

  void Start() override;
  std::string_view TypeName() const override { return "ServicesDemo"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Run();
  Platform::RoutineHandle run_;
};

}  // namespace BINGO
