// An alternating neon border. Each child is a row of bulbs; the second child of each bulb is
// its light. Lights start lit at even places in their row, then the odd and the even lights
// of the whole border take turns every mFlickerTime seconds of real time while it is shown.
#pragma once

#include <vector>

#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "widgets/EasyWidget.h"

namespace Platform {
class GameObject;
}

namespace V_Module {

class NeonLight : public EasyWidget {
 public:
  bool PlayeOnCreate = true;  // flicker whenever shown
  float mFlickerTime = 0.3f;
  std::vector<Platform::Ptr<Platform::GameObject>> allNeon;
  bool isNeonFlicker = false;  // the phase: true lights the even places next

  void StartNeonFlicker();
  void StopNeonFlicker();

  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "NeonLight"; }
  void Fields(Platform::FieldVisitor& v) override;

 protected:
  void Init() override;

 private:
  Platform::Routine Flicker();
  void Flip();
  Platform::RoutineHandle flicker_;
};

}  // namespace V_Module
