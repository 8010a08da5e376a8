// Twinkling stars: each child is a star that waits unseen (scale 0); while shown, one star
// after the other grows and shrinks away, a new one every NextAppearTime seconds of real time.
#pragma once

#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "widgets/EasyWidget.h"

namespace V_Module {

// One star: a blink grows it to scale 1 over half the time (quadratic ease-out) and shrinks
// it to 0 over the other half (quadratic ease-in).
class StarItem : public Platform::Behaviour {
 public:
  void SelfBlink(float time);

  void Awake() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "StarItem"; }

 private:
  Platform::Sequence blink_;
};

class StarsBlink : public EasyWidget {
 public:
  std::vector<Platform::Ptr<StarItem>> items;
  int index = 0;  // the next star to blink
  float OneBlinkTime = 2;
  float NextAppearTime = 0.5f;

  void OnEnable() override;
  std::string_view TypeName() const override { return "StarsBlink"; }
  void Fields(Platform::FieldVisitor& v) override;

 protected:
  void Init() override;

 private:
  Platform::Routine Blink();
};

}  // namespace V_Module
