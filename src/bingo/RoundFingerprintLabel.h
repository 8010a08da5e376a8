// The round's short fingerprint on the game screen, there from before the first ball.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Text;
}

namespace BINGO {

class RoundFingerprintLabel : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mText;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  std::string_view TypeName() const override { return "RoundFingerprintLabel"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void Refresh();
  int shownGeneration_ = -1;
};

}  // namespace BINGO
