/*
 * Keeps the gold and cash balances on screen and opens the screens behind the top bar's buttons.
 * Awake registers the bar with RewardManager, which calls back to roll a reward amount beside the
 * balance. While enabled, the panel listens to item changes, and five handlers each take one job:
 * two labels, the waiting cash-out tip, the cash-out badge and the gold milestones. Panel events
 * for the game switch the settings and close buttons, and ShowScreenAbove lifts the bar over
 * another screen until that one hides.
 */
#include "screens/MenuPanel.h"

#include "ads_analytics/AdjustEventManager.h"
#include "bingo/guide/GuideManager.h"
#include "cashout/WaitCashOutPanel.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "delivery/ABTools.h"
#include "minigames/FreeRewardPanel.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "rewards/RewardManager.h"
#include "screens/panels/PanelManager.h"
#include "screens/ScreenMotion.h"
#include "screens/panels/UILayer.h"
#include "tables/CashWithDrawConfig.h"
#include "tables/ConfigManager.h"
#include "widgets/RollNum.h"

namespace BINGO {

using namespace Platform;

void MenuPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("m_GoldText", m_GoldText);
  v.Field("m_CashText", m_CashText);
  v.Field("m_GoldTrans", m_GoldTrans);
  v.Field("m_CashTrans", m_CashTrans);
  v.Field("m_GoldButton", m_GoldButton);
  v.Field("m_CashButton", m_CashButton);
  v.Field("m_HelpButton", m_HelpButton);
  v.Field("m_SettingButton", m_SettingButton);
  v.Field("m_CloseGameButton", m_CloseGameButton);
  v.Field("m_CanCashObject", m_CanCashObject);
  v.Field("m_RightTopMenuView", m_RightTopMenuView);
  v.Field("m_UserInfoMenuView", m_UserInfoMenuView);
  v.Field("mRollGold", mRollGold);
  v.Field("mRollCash", mRollCash);
}

void MenuPanel::Awake() {
  instance_ = this;
  Panel::Awake();
  // RewardManager keeps the callbacks, so they hold a checked pointer and do nothing once the menu
  // is gone.
  Ptr<MenuPanel> self = this;
  RewardManager::SetGoldTarget(m_GoldTrans.Get());
  RewardManager::SetCashTarget(m_CashTrans.Get());
  RewardManager::SetMenu(
      this, [self](int offset) { if (self.IsAlive()) self->RollGold(offset); },
      [self](float offset) { if (self.IsAlive()) self->RollCash(offset); });
  if (auto* guide = GuideManager::Instance()) guide->SetMenuGoldBar(GoldBar());
  if (mRollGold) mRollGold->SetNumFormat("{0:N0}");
  if (mRollCash) mRollCash->SetNumFormat("${0:N2}");
  SetupRoll(mRollGold.Get());
  SetupRoll(mRollCash.Get());
  PanelManager::SubscribePanelEvent(PanelSystemEventHandler::Bind(this, &MenuPanel::OnPanelEvent));
}

GameObject* MenuPanel::GoldBar() const { return m_GoldButton ? m_GoldButton->gameObject() : nullptr; }

// Parks a reward label at zero, opaque and inactive, and adds the listener that fades it out after
// each roll. It runs once per label from Awake; running it for every reward would stack listeners.
void MenuPanel::SetupRoll(V_Module::RollNum* roll) {
  if (!roll) return;
  roll->SetNum(0);
  if (auto* group = roll->gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1;
  roll->gameObject()->SetActive(false);
  Ptr<V_Module::RollNum> r = roll;
  roll->OnRollEnd.AddListener([r] {
    if (!r.IsAlive()) return;
    auto* group = r->gameObject()->GetComponent<CanvasGroup>();
    // With no canvas group there is nothing to fade, so the label is switched off at once.
    if (!group) {
      r->gameObject()->SetActive(false);
      return;
    }
    DOFade(*group, 0, 1).OnComplete([r] {
      if (r.IsAlive()) r->gameObject()->SetActive(false);
    });
  });
}

void MenuPanel::StartRoll(V_Module::RollNum* roll, float offset) {
  if (!roll) return;
  // Tweens on the label's object are stopped before its number and alpha are reset, so one left
  // from the previous reward does not work against the new roll.
  Tween::Kill(roll->gameObject());
  roll->SetNum(0);
  if (auto* group = roll->gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1;
  roll->gameObject()->SetActive(true);
  roll->StartRollEnd(offset, 1);
}

void MenuPanel::RollGold(int offset) { StartRoll(mRollGold.Get(), static_cast<float>(offset)); }
void MenuPanel::RollCash(float offset) { StartRoll(mRollCash.Get(), offset); }

void MenuPanel::InitButton() {
  if (m_GoldButton) Extension::AddClickEvent(m_GoldButton.Get(), [] { OpenFreeOrWithdraw(false); });
  if (m_CashButton) Extension::AddClickEvent(m_CashButton.Get(), [] { OpenFreeOrWithdraw(true); });
  if (m_HelpButton) Extension::AddClickEvent(m_HelpButton.Get(), [] { PanelManager::ShowPanel("GameRulePanel"); });
  if (m_SettingButton) Extension::AddClickEvent(m_SettingButton.Get(), [] { PanelManager::ShowPanel("SettingPanel"); });
  if (m_CloseGameButton)
    Extension::AddClickEvent(m_CloseGameButton.Get(), [] { PanelManager::ShowPanel("StopGamePanel"); });
}

void MenuPanel::OpenFreeOrWithdraw(bool cash) {
  // Before the newbie guide is completed both balance buttons do nothing, so the player cannot
  // leave the guide through them.
  if (SaveManager::GetGameGuideStep() < GuideStep::Step_NewbieGuideCompleted) return;
  if (SaveManager::IsCashoutDownload()) {
    ABTools::ShowCashPanel(cash ? "CashWithDraw" : "GoldWithDrawPanel");
    return;
  }
  // The gold or cash choice is static state of the panel and is set before it is shown.
  FreeRewardPanel::SetIsState(cash);
  PanelManager::ShowPanel("FreeRewardPanel");
}

void MenuPanel::OnEnable() {
  Panel::OnEnable();
  // The balances may have changed while the panel was disabled and not listening, so the labels
  // and the badge are read afresh here, without the counting animation.
  if (m_GoldText) m_GoldText->text = Extension::GetGoldText(SaveManager::GetItem<int>(RewardType::Gold));
  if (m_CashText) m_CashText->text = Extension::GetCashText(SaveManager::GetItem<int>(RewardType::Cash));
  ScreenMotion::SetActive(m_CanCashObject.Get(), UpdateCashOutStates());
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnGoldChanged));
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnCashChanged));
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnWaitCashTip));
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnCashBadge));
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnGoldMilestone));
  InOrOutGame();
}

void MenuPanel::OnDisable() {
  // Each removal rebuilds the same object and method pair that OnEnable added. A handler added
  // there needs its line here, or it would be registered again on the next enable.
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnGoldChanged));
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnCashChanged));
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnWaitCashTip));
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnCashBadge));
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &MenuPanel::OnGoldMilestone));
  Panel::OnDisable();
}

void MenuPanel::OnGoldChanged(RewardType type) {
  if (type != RewardType::Gold || !m_GoldText) return;
  // Counting starts from the number on the label, not from the last stored balance. If a second
  // change arrives while the label has reached 130 on its way from 120 to 150, the new count goes
  // on from 130 without a jump.
  ScreenMotion::CountText(m_GoldText.Get(), ScreenMotion::DigitsOf(m_GoldText->text),
                          SaveManager::GetItem<int>(RewardType::Gold), 1, Extension::GetGoldText, this);
}

void MenuPanel::OnCashChanged(RewardType type) {
  if (type != RewardType::Cash || !m_CashText) return;
  ScreenMotion::CountText(m_CashText.Get(), ScreenMotion::DigitsOf(m_CashText->text),
                          SaveManager::GetItem<int>(RewardType::Cash), 1, Extension::GetCashText, this);
}

void MenuPanel::OnWaitCashTip(RewardType) {
  // The last reached amount not yet shown; the pop-up marks it shown when it shows it, so a
  // queued pop-up that never shows leaves the tip to be found again.
  const WaitCashData* found = nullptr;
  // Every entry is checked against its own currency whichever item changed. There is no break, so
  // with two reached entries the later one in the list wins; a balance equal to the amount counts
  // as reached.
  for (const WaitCashData& d : SaveManager::WaitCashDatas())
    if (!d.isShowTip && SaveManager::GetItem<int>(d.cashType) >= d.cashCount) found = &d;
  if (!found) return;
  // The data is set even when the pop-up is already queued, so the waiting pop-up gets the newest
  // find and is not queued twice.
  WaitCashOutPanel::SetWaitCashData(found->cashType, found->cashCount);
  if (!PanelManager::IsQueued("WaitCashOutPanel")) PanelManager::AddNeedShowPanel("WaitCashOutPanel");
}

// Moves cash-out tasks from Not to Can and tells whether the badge should show. The change is made
// in the save manager's own list, and a task is not moved back here when the balance drops again.
bool MenuPanel::UpdateCashOutStates() {
  if (!ConfigManager::Instance()) return false;
  auto& progress = SaveManager::cashTaskDatas();
  const auto rows = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  // Config rows and progress entries are paired by index, so the loop stops at the shorter list
  // and skips null rows. With a row of 500, a balance of 500 turns its Not entry into Can, while
  // 499 leaves it.
  for (size_t i = 0; i < rows.size() && i < progress.size(); ++i) {
    if (progress[i].state == cashTaskState::Not && rows[i] &&
        SaveManager::GetItem<int>(rows[i]->cashType) >= rows[i]->cashCount)
      progress[i].state = cashTaskState::Can;
  }
  // This pass covers all progress entries, including ones that became Can earlier or have no
  // config row.
  for (const auto& p : progress)
    if (p.state == cashTaskState::Can) return true;
  return false;
}

void MenuPanel::OnCashBadge(RewardType) { ScreenMotion::SetActive(m_CanCashObject.Get(), UpdateCashOutStates()); }

void MenuPanel::OnGoldMilestone(RewardType type) {
  if (type == RewardType::Gold) CheckGoldMilestones(SaveManager::GetItem<int>(RewardType::Gold));
}

void MenuPanel::CheckGoldMilestones(int gold) {
  using Send = void (AdjustEventManager::*)();
  // Entry i is sent for kGoldMilestones[i], so both lists must keep the same order, and the
  // milestones must not outnumber these senders.
  static constexpr Send sends[] = {
      &AdjustEventManager::SendGetGold10Event,   &AdjustEventManager::SendGetGold20Event,
      &AdjustEventManager::SendGetGold50Event,   &AdjustEventManager::SendGetGold80Event,
      &AdjustEventManager::SendGetGold100Event,  &AdjustEventManager::SendGetGold200Event,
      &AdjustEventManager::SendGetGold500Event,  &AdjustEventManager::SendGetGold1000Event,
      &AdjustEventManager::SendGetGold2000Event};
  for (size_t i = 0; i < std::size(kGoldMilestones); ++i) {
    const int m = kGoldMilestones[i];
    // The gold must exceed the threshold; reaching it exactly is not enough. One large reward can
    // pass several thresholds, and each unsent one is then sent in the same call.
    if (gold <= MilestoneThreshold(m) || SaveManager::IsGetGold(m)) continue;
    if (auto* analytics = AdjustEventManager::Instance()) (analytics->*sends[i])();
    // The saved mark keeps a milestone from being sent again when gold is spent and earned back.
    SaveManager::SetGetGold(m, true);
  }
}

void MenuPanel::OnPanelEvent(Panel*, const PanelEventArgs& args) {
  if (args.panelName == "GamePanel") InOrOutGame();
}

void MenuPanel::InOrOutGame() {
  const bool inGame = PanelManager::IsPanelShowing("GamePanel");
  if (m_SettingButton) m_SettingButton->gameObject()->SetActive(!inGame);
  // The close button also needs the completed guide, so during the tutorial round neither this
  // button nor the settings button is shown.
  if (m_CloseGameButton)
    m_CloseGameButton->gameObject()->SetActive(inGame &&
                                               SaveManager::GetGameGuideStep() >= GuideStep::Step_NewbieGuideCompleted);
}

void MenuPanel::ChangeTopUILayer(bool OpenPanel) {
  const LayerSorting layer = OpenPanel ? LayerSorting::Pop1 : LayerSorting::Base3;
  // The layer component is preferred; the canvas's sorting layer is set directly only when that
  // component is absent.
  if (auto* uiLayer = gameObject()->GetComponent<UILayer>())
    uiLayer->SetLayer(layer);
  else if (auto* canvas = gameObject()->GetComponent<Canvas>())
    canvas->sortingLayerName = std::string(ToString(layer));
  ScreenMotion::SetActive(m_RightTopMenuView.Get(), !OpenPanel);
}

// Raises the bar before running `show`, then ties its lowering to the hide event of the screen
// returned. An empty `show` or a null result lowers the bar at once, as no hide event would come
// to do it.
Panel* MenuPanel::ShowScreenAbove(const std::function<Panel*()>& show) {
  if (auto* menu = Instance()) menu->ChangeTopUILayer(true);
  Panel* screen = show ? show() : nullptr;
  if (!screen) {
    LowerTopUILayer();
    return nullptr;
  }
  // One listener per screen, however often it opens.
  const Action<> lower(&MenuPanel::LowerTopUILayer);
  screen->RemovePanelHideEvent(lower);
  screen->AddPanelHideEvent(lower);
  return screen;
}

void MenuPanel::LowerTopUILayer() {
  // The menu is looked up when the screen hides, so the call does nothing if the menu no longer
  // exists by then.
  if (auto* menu = Instance()) menu->ChangeTopUILayer(false);
}

void MenuPanel::ChangeTopPos(bool OpenPanel) {
  if (m_UserInfoMenuView) m_UserInfoMenuView->transform().anchoredPosition = OpenPanel ? kUserInfoOpen : kUserInfoClosed;
}

}  // namespace BINGO
