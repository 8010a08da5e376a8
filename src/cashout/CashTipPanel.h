// The message of a cash-out stage: a title and a text, set before it is shown.
#pragma once

#include "cashout/CashOutFlow.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace BINGO {

// The text to show is static, so a caller can prepare it before an instance exists.
class CashTipPanel : public Panel {
 public:
  Platform::Ptr<Platform::Text> mTitleText;
  Platform::Ptr<Platform::Text> mContentText;
  Platform::Ptr<Platform::Button> mOkButton;
  Platform::Ptr<Platform::Button> mCloseButton;

  // Call this before showing the panel. The labels are filled in OnEnable, so a message set while
  // the panel is open does not appear until it is enabled again.
  static void SetMessage(CashOutFlow::StageMessage message, int stage) {
    message_ = std::move(message);
    taskLevel = stage;
  }
  static const CashOutFlow::StageMessage& Message() { return message_; }
  static inline int taskLevel = 1;

  std::string_view TypeName() const override { return PanelName::CashTipPanel; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnEnable() override;
  void InitButton() override;

 private:
  // Shared by every instance and kept after the panel closes, until the next SetMessage or a
  // reset.
  static inline CashOutFlow::StageMessage message_;
  static void ResetStatics() {
    message_ = {};
    taskLevel = 1;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
