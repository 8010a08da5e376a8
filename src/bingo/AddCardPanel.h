// The small pop-ups of a round: the free-tickets offer (granted only when its rewarded ad
// completes), leaving a round early, and the rules.
#pragma once

#include <string_view>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class AddCardPanel : public Panel {
 public:
  static constexpr std::string_view kAdPlacement = "添加BINGO卡120";

  Platform::Ptr<Platform::Button> btn_ClaimAD;
  Platform::Ptr<Platform::Button> btn_Close;
  Platform::Ptr<Platform::Text> txt_Count;
  Platform::Ptr<Platform::Text> txt_info;
  int rewardCount = 0;

  void OnClaim();

  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::AddCardPanel; }
  void Fields(Platform::FieldVisitor& v) override;
};

// Leaving a round early: close and stay keep playing, leave goes home without settlement.
class StopGamePanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mCloseButton;
  Platform::Ptr<Platform::Button> mLeaveButton;
  Platform::Ptr<Platform::Button> mStayButton;

  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::StopGamePanel; }
  void Fields(Platform::FieldVisitor& v) override;
};

// How to play; its animation can call ShowClickTileFX and ShowBingoFX.
class GameRulePanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> m_CloseButton;
  Platform::Ptr<Platform::ParticleSystem> mClickTileFX;
  Platform::Ptr<Platform::ParticleSystem> mBingoFX;

  void ShowClickTileFX();
  void ShowBingoFX();

  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::GameRulePanel; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
