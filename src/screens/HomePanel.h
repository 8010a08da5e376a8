// The home screen between rounds: the card count and its price, the play button, the ticket
// and scratch-card balances, the free ticket refill below 200 tickets, the timed and flying
// reward boxes, the daily sign-in state, and the feature buttons that pop in as they unlock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"
#include "basics/RewardType.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"
#include "screens/panels/PanelTypes.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace BINGO {

class HomePanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> m_AddCardButton;
  Platform::Ptr<Platform::Button> m_FreeRewardButton;
  Platform::Ptr<Platform::Button> m_BoxRewardButton;
  Platform::Ptr<Platform::Button> m_LuckyRewardsButton;
  Platform::Ptr<Platform::Button> m_TaskButton;
  Platform::Ptr<Platform::Button> m_ShopButton;
  Platform::Ptr<Platform::Button> m_ScratchButton;
  Platform::Ptr<Platform::Button> m_1CardButton;
  Platform::Ptr<Platform::Button> m_2CardButton;
  Platform::Ptr<Platform::Button> m_4CardButton;
  Platform::Ptr<Platform::Button> m_PlayButton;
  Platform::Ptr<Platform::Button> m_FlyBoxButton;
  Platform::Ptr<Platform::Button> m_GlassBallButton;
  Platform::Ptr<Platform::Image> m_FreeRewardIconImage;
  Platform::Ptr<Platform::Text> m_FreeRewardCountText;
  Platform::Ptr<Platform::Text> m_FreeRewardDescribeText;
  Platform::Ptr<Platform::GameObject> m_FreeRewardTipImage;
  Platform::Ptr<Platform::Text> m_CardText;
  Platform::Ptr<Platform::Text> m_NextCardText;
  std::vector<Platform::Ptr<Platform::GameObject>> m_BoxRewardList;  // 0 ready, 1 opening, 2 cooling down
  Platform::Ptr<Platform::Image> m_BoxCloseProgressImage;
  Platform::Ptr<Platform::Text> m_BoxCloseTimeText;
  Platform::Ptr<Platform::GameObject> m_TaskTip;
  Platform::Ptr<Platform::Text> m_ScratchCountText;  // whole cards and hundredths, "2.50"
  Platform::Ptr<Platform::GameObject> m_ScratchBadge;  // the count's plate; hidden without cards
  std::vector<Platform::Ptr<Platform::GameObject>> m_ChooseCardList;
  Platform::Ptr<Platform::Animator> m_CardsAnimator;
  Platform::Ptr<Platform::Text> m_UseCardText;
  Platform::Ptr<Platform::Animator> m_GamePlayAni;
  Platform::Ptr<Platform::Animator> m_HandAni;
  Platform::Ptr<Platform::GameObject> paypal;

  static constexpr int MaxAutoBingoCard = 200;
  static constexpr double kRefillSeconds = 30;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr int kBoxCoolDown = 60;

  int playCardCount = 1;
  bool isReverting = false;

  static HomePanel* Instance() { return instance_.Get(); }

  void OnPlayButton();
  void OnCardButton(int count, bool playSound);
  void ResetNewCardTime();
  void ShowPlayButtonAni();
  void OnFlyBoxButton();
  static void UpdateNewBingoCardLeftTime();
  // The stored next refill moment; none when missing or unreadable.
  static bool NextRefillMoment(Platform::DateTime& moment);
  // One frame of the free refill (run by Update while the screen is shown).
  void RefillTick();
  int BoxState() const { return boxState_; }

  HomePanel();
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void InitPanelEvent() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::HomePanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnItemChanged(RewardType type);
  void OnTaskChanged();
  void ShowSignState();
  void SetupHomeGuides();
  void RefreshVisibility();
  void ShowBoxState(int state);
  void OnBoxButton();
  Platform::Routine BoxRoutine();
  Platform::Routine FlyBoxRoutine();
  Platform::Routine CardAni(int count);
  void AnimateCardStack(int count);
  // The card count a card-stack state shows or leads to ("idle2": 2, "24": 4); 0 for none.
  static int StackCount(std::string_view state);
  // From the count the stack shows now to `count`, by the transition named by the pair.
  void PlayCardStack(int count);
  void OnPanelEvent(Panel* sender, const PanelEventArgs& args);
  void ShowRefillText(bool show);
  // Opens the box pop-up with a row of the day's first rewards while `firstOfDay` holds; a
  // claimed box calls `taken(false)`, so the day's first reward is paid once.
  static void OpenBox(bool firstOfDay, const std::string& placement, void (*taken)(bool));

  int boxState_ = 0;
  Platform::RoutineHandle CardAniIE;
  Platform::RoutineHandle boxRoutine_;
  static inline Platform::Ptr<HomePanel> instance_;
};

}  // namespace BINGO
