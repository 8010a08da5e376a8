/*
 * Gives four downloadable features their own behaviour on top of DownloadPartial: the panel to
 * open, the analytics calls to send and the state to record. The download state lives in
 * SaveManager, where OnDownloadFunc updates it and the GetDownloadState overrides read it back.
 * Links to the menu, the guide and the top bar go through DeliveryLinks hooks, which are tested
 * before use, so an unconnected hook skips its step.
 */
#include "delivery/DownloadPartials.h"

#include "ads_analytics/AdjustEventManager.h"
#include "cashout/CashOutLinks.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "delivery/ABTools.h"
#include "delivery/DeliveryLinks.h"
#include "screens/panels/Panel.h"

namespace BINGO {
namespace {

// Takes a pointer to an AdjustEventManager member function and calls it on the instance. Without
// an instance the event is dropped, so callers need no check of their own.
template <class Send>
void Analytics(Send send) {
  if (auto* adjust = AdjustEventManager::Instance()) (adjust->*send)();
}

// A full-screen feature screen under the raised menu bar, which comes down when it has hidden.
Panel* ShowAboveMenu(const std::string& pfName, const std::string& abName) {
  // Captures by reference, so the hook below has to run it before this function returns.
  const auto show = [&] { return ABTools::ShowPanle(pfName, abName); };
  return DeliveryLinks::ShowScreenAboveMenu ? DeliveryLinks::ShowScreenAboveMenu(show) : show();
}

// A plain function rather than a lambda, so that each opening of the shop builds its Action from
// the same pointer and the earlier listener can be matched and removed.
void UserInfoBack() {
  if (DeliveryLinks::ChangeTopPos) DeliveryLinks::ChangeTopPos(false);
}

}  // namespace

void DownloadPartial_Prize::ShowPanel() { ABTools::ShowPanle("PrizePanel", abNames); }
void DownloadPartial_Prize::SendAdjust() { Analytics(&AdjustEventManager::SendUpPUZZLE_Click); }
void DownloadPartial_Prize::OnDownloadFunc() {
  SaveManager::UpdatePrizeDownloadState();
  SaveManager::Checkpoint("feature download");  // the fill plays once per installation
  Analytics(&AdjustEventManager::SendUpPUZZLE_OK);
  EventManager::DispatchEvent("IsPrizeDownloadEventListener");
}

// Puts ABTools behind a CashOutLinks hook, so the cash-out code can open a panel by name. Calling
// it again just replaces the hook.
void DownloadPartial_Cash::ConnectCashPanels() {
  CashOutLinks::ShowCashPanel = [](const std::string& name) { return ABTools::ShowCashPanel(name); };
}

void DownloadPartial_Cash::Awake() {
  DownloadPartial::Awake();
  // OnDownloadFunc below dispatches this same event, so other live instances of this class refresh
  // along with the one that finished.
  EventManager::AddEventListener("CashDrawDownloadUpdateUIState", EventManager::Action0([this] { UpdateActive(); }), *this);
}
bool DownloadPartial_Cash::GetDownloadState() { return SaveManager::IsCashoutDownload(); }
void DownloadPartial_Cash::ShowPanel() { ABTools::ShowPanle("CashWithDraw", abNames); }
void DownloadPartial_Cash::OnDownloadFunc() {
  // Recorded before the event goes out, so listeners run with the new state already in
  // SaveManager.
  SaveManager::UpdateCashoutDownloadState();
  // The guide step still runs when MenuGoldBar is not connected; it then gets a null target.
  if (DeliveryLinks::ShowEventGuide)
    DeliveryLinks::ShowEventGuide(GuideStep::Step_ClickGoldBar,
                                  DeliveryLinks::MenuGoldBar ? DeliveryLinks::MenuGoldBar() : nullptr);
  EventManager::DispatchEvent("CashDrawDownloadUpdateUIState");
}

bool DownloadPartial_Shop::GetDownloadState() { return SaveManager::IsShopDownload(); }
void DownloadPartial_Shop::ShowPanel() {
  Panel* shop = ShowAboveMenu("ShopPanel", abNames);
  // Leaves the player info where it is when no panel opened, because there would be no hide event
  // to move it back.
  if (!shop) return;
  if (DeliveryLinks::ChangeTopPos) DeliveryLinks::ChangeTopPos(true);
  // One listener however often the shop opens: the player info goes back when it has hidden.
  const Action<> back(&UserInfoBack);
  shop->RemovePanelHideEvent(back);
  shop->AddPanelHideEvent(back);
}
void DownloadPartial_Shop::SendAdjust() { Analytics(&AdjustEventManager::SendUpTask_Click); }
void DownloadPartial_Shop::OnDownloadFunc() {
  SaveManager::UpdateShopDownloadState();
  Analytics(&AdjustEventManager::SendUpTask_OK);
}

bool DownloadPartial_Task::GetDownloadState() { return SaveManager::IsTaskDownload(); }
void DownloadPartial_Task::ShowPanel() { ShowAboveMenu("TaskPanel", abNames); }
void DownloadPartial_Task::SendAdjust() { Analytics(&AdjustEventManager::SendUpTask_Click); }
void DownloadPartial_Task::OnDownloadFunc() {
  SaveManager::UpdateTaskDownloadState();
  Analytics(&AdjustEventManager::SendUpTask_OK);
}

}  // namespace BINGO
