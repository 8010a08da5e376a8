// A pop-up of the services demo: its button hides it through the panel system.
#pragma once

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"

namespace Platform {
class Button;
}

namespace BINGO {

class DemoPopup : public Panel {
 public:
  Platform::Ptr<Platform::Button> mCloseButton;

  void InitButton() override;
  std::string_view TypeName() const override { return "DemoPopup"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
