// The rules of the prize feature: a text on a plate with a close button.
#pragma once

#include <string_view>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
}

namespace BINGO {

class PrizeRulePanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mCloseButton;

  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::PrizeRulePanel; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
