/*
 * Visits the task list and the shop between rounds, opening ready task boxes and buying at most
 * one pack. AtHome presses the entry buttons and OnScreen works the screen that came up, one press
 * per call, both paced by the time of the last click. The round number passed to AtHome is kept
 * and marks which round each screen was last visited in, so AtHome has to run before OnScreen for
 * the visits to be counted right.
 */
#include "app/autoplay/FeatureVisits.h"

#include "core/save/SaveManager.h"
#include "delivery/DownloadPartial.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "screens/HomePanel.h"
#include "screens/panels/PanelManager.h"
#include "shop/ShopBuyPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPrice.h"
#include "tasks/TaskItem.h"
#include "tasks/TaskPanel.h"

namespace App {

using BINGO::PanelManager;
using Platform::Button;

namespace {

constexpr double kPause = 0.6;  // after a press, and for a screen to come up
constexpr double kOpeningPause = 1;  // after a pop-up over the screen has gone

bool Pressable(const Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->interactable;
}

BINGO::Panel* Showing(std::string_view name) {
  BINGO::Panel* panel = PanelManager::GetPanel(name);
  return panel && panel->IsPanelShowing() ? panel : nullptr;
}

}  // namespace

bool FeatureVisits::Press(Button* button, const std::string& what, double now) {
  if (!Pressable(button) || !Platform::Input::Click(button->gameObject())) return false;
  lastClick_ = now;
  line_(what);
  return true;
}

// The caller's flag limits each screen to one screenshot, however often it is visited.
void FeatureVisits::FirstLook(bool& taken, const std::string& name) {
  if (taken) return;
  taken = true;
  screenshot_(name);
}

bool FeatureVisits::AtHome(BINGO::HomePanel& home, int roundsDone, double now) {
  roundsDone_ = roundsDone;
  if (roundsDone == 0) return false;  // a run that plays no round only looks
  struct Entry {
    Button* button;
    bool due;
    const char* label;
  };
  // A negative visit round means the list was never opened, so the first visit needs no tip; later
  // ones need a new round and the tip.
  const bool tasksDue = taskVisitRound_ != roundsDone && (taskVisitRound_ < 0 || BINGO::SaveManager::TaskIsNeedShowTip());
  const bool shopDue = buys_ && shopVisitRound_ != roundsDone && packsBought_ == 0;
  for (const Entry& e : {Entry{home.m_TaskButton.Get(), tasksDue, "TASKS"}, Entry{home.m_ShopButton.Get(), shopDue, "SHOP"}}) {
    if (!e.due || !Pressable(e.button)) continue;
    // The visit is recorded when the screen shows, not at this press. A press that only starts the
    // download therefore leaves the visit due, and the button is pressed again once the bar has
    // filled.
    auto* partial = e.button->gameObject()->GetComponent<BINGO::DownloadPartial>();
    if (partial && partial->IsFilling()) return true;  // the download plays
    if (now - lastClick_ < kPause) return true;
    const bool downloaded = !partial || partial->GetDownloadState();
    return Press(e.button, std::string("clicks ") + e.label + (downloaded ? " at home" : " at home (downloads it)"), now);
  }
  return false;
}

bool FeatureVisits::OnScreen(double now) {
  // The purchase pop-up is looked at first, because the shop beneath it may still count as
  // showing.
  if (BINGO::Panel* buy = Showing("ShopBuyPanel")) return OnBuy(*buy, now);
  for (const char* name : {"TaskPanel", "ShopPanel"}) {
    BINGO::Panel* panel = Showing(name);
    if (!panel) continue;
    if (PanelManager::HasOtherPopPanelShowing(panel)) {  // a box or a reward on top
      // Renewed on every call while something covers the screen, so the pause runs from the last
      // covered moment: covered until 20.0, the next press comes at 21.0 or later. Returning false
      // leaves the covering pop-up to the caller.
      coveredAt_ = now;
      return false;
    }
    // A claimed box plays its opening before the next press.
    if (now - lastClick_ < kPause || now - coveredAt_ < kOpeningPause) return true;
    return std::string_view(name) == "TaskPanel" ? OnTasks(*panel, now) : OnShop(*panel, now);
  }
  return false;
}

bool FeatureVisits::OnTasks(BINGO::Panel& panel, double now) {
  auto* tasks = dynamic_cast<BINGO::TaskPanel*>(&panel);
  if (!tasks) return false;
  if (taskVisitRound_ != roundsDone_) {
    taskVisitRound_ = roundsDone_;
    boxesTried_.clear();
    FirstLook(tasksShot_, "tasks.png");
  }
  for (const auto& item : tasks->items) {
    if (!item || !item->gameObject()->activeInHierarchy() || !item->IsReady()) continue;
    // The index is stored before the press, so a box is tried once per round whether or not the
    // press works. Without this, a box that stays ready would be pressed again and again and the
    // list never closed.
    if (!boxesTried_.insert(item->index).second) continue;  // declined this visit: left for later
    if (Press(item->mBoxButton.Get(), "opens the box of task " + std::to_string(item->index + 1), now)) {
      ++boxesOpened_;
      return true;
    }
  }
  Press(tasks->mCloseButton.Get(), "closes the task list", now);
  return true;
}

bool FeatureVisits::OnShop(BINGO::Panel& panel, double now) {
  auto* shop = dynamic_cast<BINGO::ShopPanel*>(&panel);
  if (!shop) return false;
  // Reached only when the purchase pop-up is gone, so the next one can be answered again.
  buyAnswered_ = false;
  if (shopVisitRound_ != roundsDone_) {
    shopVisitRound_ = roundsDone_;
    shopTried_ = false;
    FirstLook(shopShot_, "shop.png");
  }
  if (!shopTried_ && packsBought_ == 0) {
    // One attempt per round: when the bot comes back from the purchase pop-up, it goes straight to
    // closing the shop.
    shopTried_ = true;
    for (const auto& item : shop->items)
      if (item && item->data && BINGO::ShopPrice::CanPay(*item->data) &&
          Press(item->m_BuyButton.Get(), "buys the pack " + item->data->name, now))
        return true;
    line_("can pay for no pack in the shop");
  }
  Press(shop->mCloseButton.Get(), "closes the shop", now);
  return true;
}

bool FeatureVisits::OnBuy(BINGO::Panel& panel, double now) {
  auto* buy = dynamic_cast<BINGO::ShopBuyPanel*>(&panel);
  if (!buy || buyAnswered_ || now - lastClick_ < kPause) return true;  // it hides
  FirstLook(buyShot_, "shopbuy.png");
  if (Press(buy->mYesButton.Get(), "confirms the purchase", now)) {
    // Stops a second confirmation, and a second count, while the pop-up is still showing. The
    // count also ends further shop visits from home.
    buyAnswered_ = true;
    ++packsBought_;
  }
  return true;
}

}  // namespace App
