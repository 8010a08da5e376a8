// The tutorial pointer pop-up: a dark overlay with a hole over the target, the pointing hand,
// the step's explanation, and a focus button over the target that performs the step's action.
// Prepared by InitPanel, then shown by name.
#pragma once

#include <string_view>

#include "bingo/guide/GuideStepLayout.h"
#include "basics/GuideStep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
}

namespace BINGO {

class GuideMask;

class GuidePanel : public Panel {
 public:
  Platform::Ptr<Platform::GameObject> mShowCashBar;
  Platform::Ptr<Platform::GameObject> mShowCashBoard0;  // home variant
  Platform::Ptr<Platform::GameObject> mShowCashBoard1;  // game variant
  Platform::Ptr<Platform::GameObject> mShowGoldBar;
  Platform::Ptr<Platform::GameObject> mShowFinishFirstBingoGameTip;
  Platform::Ptr<Platform::GameObject> mStepShowHomePlay;
  Platform::Ptr<Platform::GameObject> mStepShowGameProp;
  Platform::Ptr<Platform::GameObject> mStepShowGameBox;
  Platform::Ptr<Platform::GameObject> mStepShowGameScratch;
  Platform::Ptr<Platform::GameObject> mStepShowGamePuzzle;
  Platform::Ptr<Platform::GameObject> mClickFXRoot;  // the pointing hand
  Platform::Ptr<Platform::Button> mFocusButton;
  Platform::Ptr<Platform::Button> mClickButton;  // covers the screen
  Platform::Ptr<GuideMask> mMaskControl;
  // How far below its centre the pointing hand reaches.
  static constexpr float kHandReach = 260;

  // Values for the next show.
  static void InitPanel(GuideStep step, Platform::GameObject* target, bool isHomePanel);
  static GuideStep guideStep() { return guideStep_; }
  static Platform::GameObject* target() { return target_.Get(); }

  // The explanation group of a step (null for steps without one).
  Platform::GameObject* GroupOf(GuideStep step) const;

  void OnEnable() override;
  void OnDisable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::GuidePanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void Layout();
  void PlaceOverTarget(const GuideStepLayout& layout, Platform::GameObject* target);
  void PlaceHand(Platform::Vector2 at);
  void OnFocusButton();
  void OnClickButton();
  void Close();
  void LowerTarget();

  static inline GuideStep guideStep_ = GuideStep::Step_NewbieGuide;
  static inline Platform::Ptr<Platform::GameObject> target_;
  static inline bool showCashBarIsHomePanel_ = false;

  // What this show was laid out for.
  GuideStep shownStep_ = GuideStep::Step_NewbieGuide;
  Platform::Ptr<Platform::GameObject> shownTarget_;
  bool lifted_ = false;
  bool handled_ = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() {
    guideStep_ = GuideStep::Step_NewbieGuide;
    target_ = nullptr;
    showCashBarIsHomePanel_ = false;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
