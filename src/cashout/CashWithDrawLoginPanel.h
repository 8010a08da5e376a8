// The account entry of a level: its amount, its method or card badge, a masked name field and
// a submit button. The typed name is kept nowhere; submitting starts the level's in-game
// stages and takes its amount from the virtual balance once.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform
namespace V_Module {
class EasyInputField;
}

namespace BINGO {

class CashWithDrawLoginPanel : public Panel {
 public:
  static constexpr const char* kEmptyTip = "Please type a name first.";

  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Image> mWayImage;
  Platform::Ptr<V_Module::EasyInputField> mInput;
  Platform::Ptr<Platform::Button> mCashOutButton;
  Platform::Ptr<Platform::Button> mCloseButton;
  std::vector<std::string> cashWaySprites;  // as the level tiles

  // The level (index of the table and of the stored levels) the entry is for.
  static void SetLevel(int index) { level_ = index; }
  static int Level() { return level_; }

  void OnCashOut();

  std::string_view TypeName() const override { return PanelName::CashWithDrawLoginPanel; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnEnable() override;
  void InitButton() override;

 private:
  static inline int level_ = -1;
  static void ResetStatics() { level_ = -1; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
