// The menu bar over the home and game screens: gold and cash balances with their rolling
// gains, the gold and cash buttons, help, settings and leaving a game; it also watches the
// balances for the waiting tip, the cash-out badge and the gold milestones.
#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform
namespace V_Module {
class RollNum;
}

namespace BINGO {

class MenuPanel : public Panel {
 public:
  Platform::Ptr<Platform::Text> m_GoldText;
  Platform::Ptr<Platform::Text> m_CashText;
  Platform::Ptr<Platform::GameObject> m_GoldTrans;
  Platform::Ptr<Platform::GameObject> m_CashTrans;
  Platform::Ptr<Platform::Button> m_GoldButton;
  Platform::Ptr<Platform::Button> m_CashButton;
  Platform::Ptr<Platform::Button> m_HelpButton;
  Platform::Ptr<Platform::Button> m_SettingButton;
  Platform::Ptr<Platform::Button> m_CloseGameButton;
  Platform::Ptr<Platform::GameObject> m_CanCashObject;
  Platform::Ptr<Platform::GameObject> m_RightTopMenuView;
  Platform::Ptr<Platform::GameObject> m_UserInfoMenuView;
  Platform::Ptr<V_Module::RollNum> mRollGold;
  Platform::Ptr<V_Module::RollNum> mRollCash;

  // Raised over a feature screen, still whole inside the bar.
  static constexpr Platform::Vector2 kUserInfoOpen{-100, 150};
  static constexpr Platform::Vector2 kUserInfoClosed{-100, 120};
  // Gold above each threshold sends its milestone (the flag of IsGetGold) once.
  static constexpr int kGoldMilestones[] = {10, 20, 50, 80, 100, 200, 500, 1000, 2000};
  static constexpr int MilestoneThreshold(int milestone) { return milestone * 10000 - 1; }

  static MenuPanel* Instance() { return instance_.Get(); }

  void InOrOutGame();
  void ChangeTopUILayer(bool OpenPanel);
  void ChangeTopPos(bool OpenPanel);
  // Raises the bar over a full-screen screen: the bar goes up, `show` opens the screen, and
  // the bar comes down again when that screen has finished hiding, or at once when `show`
  // opened nothing.
  static Panel* ShowScreenAbove(const std::function<Panel*()>& show);
  void RollGold(int offset);
  void RollCash(float offset);
  Platform::GameObject* GoldBar() const;

  // The milestone events for the gold balance, each once in the player's life.
  static void CheckGoldMilestones(int gold);
  // Not -> Can for each reachable withdraw level; whether any level can be cashed out.
  static bool UpdateCashOutStates();

  static void LowerTopUILayer();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::MenuPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnGoldChanged(RewardType type);
  void OnCashChanged(RewardType type);
  void OnWaitCashTip(RewardType type);
  void OnCashBadge(RewardType type);
  void OnGoldMilestone(RewardType type);
  void OnPanelEvent(Panel* sender, const PanelEventArgs& args);
  void SetupRoll(V_Module::RollNum* roll);
  void StartRoll(V_Module::RollNum* roll, float offset);
  static void OpenFreeOrWithdraw(bool cash);

  static inline Platform::Ptr<MenuPanel> instance_;
};

}  // namespace BINGO
