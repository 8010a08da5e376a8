// The replay offer after a round: 1, 2 or 4 cards at a price per card, or back home.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace BINGO {

class RePlayPanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mCloseButton;
  Platform::Ptr<Platform::Button> mPlayButton;
  Platform::Ptr<Platform::Button> m_1_Card_Button;
  Platform::Ptr<Platform::Button> m_2_Card_Button;
  Platform::Ptr<Platform::Button> m_4_Card_Button;
  std::vector<Platform::Ptr<Platform::GameObject>> m_ChooseCardList;  // names hold their count
  Platform::Ptr<Platform::Animator> m_CardsAnimator;                 // the card stack
  Platform::Ptr<Platform::Text> m_UseCardText;
  int playCardCount = 1;
  int OneCardUse = 27;


  void OnCardButton(int count);
  void OnPlayButton();

  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::RePlayPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void RefreshChoice();
  void RefreshCost();
  Platform::Routine StackAfterTransition(std::string clip, int count);

  Platform::RoutineHandle stackRoutine_;
};

}  // namespace BINGO
