#include "delivery/DownloadPartials.h"

#include "ads_analytics/AdjustEventManager.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "delivery/ABTools.h"
#include "delivery/DeliveryLinks.h"

namespace BINGO {
namespace {

template <class Send>
void Analytics(Send send) {
  if (auto* adjust = AdjustEventManager::Instance()) (adjust->*send)();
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

void DownloadPartial_Cash::Awake() {
  DownloadPartial::Awake();
  EventManager::AddEventListener("CashDrawDownloadUpdateUIState", EventManager::Action0([this] { UpdateActive(); }), *this);
}
bool DownloadPartial_Cash::GetDownloadState() { return SaveManager::IsCashoutDownload(); }
void DownloadPartial_Cash::ShowPanel() { ABTools::ShowPanle("CashWithDraw", abNames); }
void DownloadPartial_Cash::OnDownloadFunc() {
  SaveManager::UpdateCashoutDownloadState();
  if (DeliveryLinks::ShowEventGuide)
    DeliveryLinks::ShowEventGuide(GuideStep::Step_ClickGoldBar,
                                  DeliveryLinks::MenuGoldBar ? DeliveryLinks::MenuGoldBar() : nullptr);
  EventManager::DispatchEvent("CashDrawDownloadUpdateUIState");
}

bool DownloadPartial_Shop::GetDownloadState() { return SaveManager::IsShopDownload(); }
void DownloadPartial_Shop::ShowPanel() {
  const auto show = [this] { return ABTools::ShowPanle("ShopPanel", abNames); };
  Panel* shop = DeliveryLinks::ShowScreenAboveMenu ? DeliveryLinks::ShowScreenAboveMenu(show) : show();
  if (shop && DeliveryLinks::ChangeTopPos) DeliveryLinks::ChangeTopPos(true);
}
void DownloadPartial_Shop::SendAdjust() { Analytics(&AdjustEventManager::SendUpTask_Click); }
void DownloadPartial_Shop::OnDownloadFunc() {
  SaveManager::UpdateShopDownloadState();
  Analytics(&AdjustEventManager::SendUpTask_OK);
}

bool DownloadPartial_Task::GetDownloadState() { return SaveManager::IsTaskDownload(); }
void DownloadPartial_Task::ShowPanel() { ABTools::ShowPanle("TaskPanel", abNames); }
void DownloadPartial_Task::SendAdjust() { Analytics(&AdjustEventManager::SendUpTask_Click); }
void DownloadPartial_Task::OnDownloadFunc() {
  SaveManager::UpdateTaskDownloadState();
  Analytics(&AdjustEventManager::SendUpTask_OK);
}

}  // namespace BINGO
