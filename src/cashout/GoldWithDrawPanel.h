// The coin and product screen: the coin, jackpot and puzzle goals and a help button. It has no
// exchange action.
#pragma once

#include <vector>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"

namespace Platform {
class Button;
}

namespace BINGO {

class GoldItem;

class GoldWithDrawPanel : public Panel {
 public:
  std::vector<Platform::Ptr<GoldItem>> mGoldItems;
  Platform::Ptr<Platform::Button> mHelpButton;
  Platform::Ptr<Platform::Button> mCloseButton;

  std::string_view TypeName() const override { return "GoldWithDrawPanel"; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnEnable() override;
  void InitButton() override;
};

// The help of the coin and product screen: what the goals are, with only a close button.
class GoldWithDrawHelpPanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mCloseButton;

  std::string_view TypeName() const override { return "GoldWithDrawHelpPanel"; }
  void Fields(Platform::FieldVisitor& v) override;
  void InitButton() override;
};

}  // namespace BINGO
