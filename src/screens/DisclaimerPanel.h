// The disclaimer shown over the loading screen on first use: accepting it is stored, and once
// its hide animation has ended the game opens as after loading.
#pragma once

#include <memory>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class Text;
class TextAsset;
}  // namespace Platform

namespace BINGO {

class DisclaimerPanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mToUButton;
  Platform::Ptr<Platform::Button> mAcceptButton;
  Platform::Ptr<Platform::Text> mContent;
  std::shared_ptr<Platform::TextAsset> mContentText;  // the disclaimer's words

  void Awake() override;
  void InitButton() override;
  // Without a hide animation the game still opens (right after hiding).
  void HidePanel() override;
  void OnHideAniEnd() override;
  std::string_view TypeName() const override { return PanelName::DisclaimerPanel; }
  void Fields(Platform::FieldVisitor& v) override;
};

// The terms of use: a text and a close button.
class TermsOfUsePanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> m_CloseButton;
  Platform::Ptr<Platform::Text> mContent;
  std::shared_ptr<Platform::TextAsset> mContentText;

  void Awake() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::TermsOfUsePanel; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
