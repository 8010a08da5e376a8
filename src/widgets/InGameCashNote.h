// Under an amount that may be cash: shows its note ("In-game cash, never paid out") exactly
// while the amount is shown as a dollar figure, so no money text stands without that word.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace V_Module {

class InGameCashNote : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mAmount;
  Platform::Ptr<Platform::GameObject> mNote;

  void LateUpdate() override;

  std::string_view TypeName() const override { return "InGameCashNote"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace V_Module
