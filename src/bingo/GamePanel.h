// The game screen: holds the round's pieces, the start and end banners, the scratch-card
// button with its count, and the cash bar that pops in when cash-out unlocks.
#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace Platform
namespace V_Module {
class RollNum;
}

namespace BINGO {

class GamePanel : public Panel {
 public:
  Platform::Ptr<Platform::GameObject> mBg;
  Platform::Ptr<Platform::Button> mScratchCardButton;
  Platform::Ptr<Platform::Text> m_ScratchCountText;
  Platform::Ptr<Platform::GameObject> mScratchTrans;
  Platform::Ptr<V_Module::RollNum> mRollScratch;
  Platform::Ptr<Platform::Animator> mGameTipAnimator;  // triggers "GameStart" and "GameOver"
  Platform::Ptr<Platform::GameObject> mGameTipMask;  // active while a banner plays
  Platform::Ptr<Platform::GameObject> mStartBanner;
  Platform::Ptr<Platform::GameObject> mOverBanner;
  float mGameTipDuration = 1.6f;  // how long a banner plays
  Platform::Ptr<Platform::GameObject> paypal;  // the cash bar

  Platform::GameObject* PayPal() const { return paypal.Get(); }
  bool IsShowGameTip() const;
  void ShowGameStartTip();
  void ShowGameOverTip();
  // Scratch cards landing on the game screen (offset in hundredths): "+0.16" rolls up from 0.
  void RollScratchCard(int offset);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void InitPanelEvent() override;
  void InitButton() override;
  // Back during a round opens the leave pop-up, as the menu bar's leave button does.
  bool OnBack() override;
  std::string_view TypeName() const override { return PanelName::GamePanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void ShowBanner(Platform::GameObject* banner);
  Platform::Routine PlayBanner(Platform::Ptr<Platform::GameObject> banner);
  void OnItemChanged(RewardType type);
  void OnScratchCardButton();
  void OnCashoutUnlocked();
  void ShowScratchCount(float hundredths);

  float shownScratch_ = 0;  // hundredths
  Platform::RoutineHandle bannerRoutine_;
};

// Pauses the round and opens the scratch panel; without one the round goes on.
void OpenScratchPanel();

}  // namespace BINGO
