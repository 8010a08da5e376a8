/*
 * Walks the bot through the cash-out feature in single steps, so that a call makes at most one
 * logged move and the next call reads the screen again. AtHome gets the feature downloaded and
 * then opens the screens from the menu bar, while OnPopup picks the handler for the pop-up on top.
 * The level cursor and the acted flag carry a visit across calls, including the detour through the
 * name pop-up. A true result means the step was taken or is awaited.
 */
#include "app/autoplay/CashOutSteps.h"

#include "cashout/CashItem.h"
#include "cashout/CashOutFlow.h"
#include "cashout/CashWithDrawPanel.h"
#include "core/save/SaveManager.h"
#include "delivery/DownloadPartial.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "screens/HomePanel.h"
#include "screens/MenuPanel.h"
#include "screens/panels/PanelManager.h"

namespace App {

using namespace Platform;
using BINGO::PanelManager;
using BINGO::SaveManager;

namespace {

bool Pressable(GameObject* object) {
  auto* button = object ? object->GetComponent<Button>() : nullptr;
  return button && object->activeInHierarchy() && button->interactable;
}

}  // namespace

CashOutSteps::CashOutSteps(Say say) : say_(std::move(say)) {
  // The hook is static and captures this object, so it must not outlive it; the destructor empties
  // it.
  BINGO::CashOutFlow::StageWatch::sent = [this](const std::string& name) { say_("cash-out stage event " + name); };
}

CashOutSteps::~CashOutSteps() { BINGO::CashOutFlow::StageWatch::sent = {}; }

// Logs only a click that went through, so callers can use false as "not there or not pressable"
// and try something else.
bool CashOutSteps::Press(BINGO::Panel& popup, const std::string& path, const std::string& what) {
  GameObject* object = popup.gameObject()->Find(path);
  if (!Pressable(object) || !Input::Click(object)) return false;
  say_("clicks " + what + " on " + popup.GetPanelName());
  return true;
}

bool CashOutSteps::AtHome() {
  if (!SaveManager::IsCashout()) return false;
  auto* home = BINGO::HomePanel::Instance();
  if (!SaveManager::IsCashoutDownload()) {
    GameObject* bar = home ? home->paypal.Get() : nullptr;
    auto* download = bar ? bar->GetComponent<BINGO::DownloadPartial>() : nullptr;
    if (download && download->IsFilling()) return true;  // a player watches the bar fill
    // The bar is pressed once per run; after that only its filling state keeps the bot waiting
    // here.
    if (downloadPressed_ || !bar || !Pressable(bar)) return false;
    downloadPressed_ = Input::Click(bar);
    if (downloadPressed_) say_("clicks the cash-out bar at home (the feature downloads)");
    return downloadPressed_;
  }
  auto* menu = BINGO::MenuPanel::Instance();
  if (!menu) return false;
  if (!coinsSeen_ && menu->m_GoldButton && Input::Click(menu->m_GoldButton->gameObject())) {
    coinsSeen_ = true;
    say_("clicks the coin balance on the menu bar");
    return true;
  }
  if (!visitDue_ || !menu->m_CashButton || !Input::Click(menu->m_CashButton->gameObject())) return false;
  // Cleared only after a successful click, so a visit that could not start stays due until a later
  // call.
  visitDue_ = false;
  ++visits_;
  say_("clicks the cash balance on the menu bar (visit " + std::to_string(visits_) + ")");
  return true;
}

bool CashOutSteps::OnPopup(BINGO::Panel& popup) {
  const std::string& name = popup.GetPanelName();
  if (name == "CashWithDraw") return OnCashScreen(popup);
  if (name == "CashWithDrawLoginPanel") return OnLogin(popup);
  if (name == "GoldWithDrawPanel") {
    if (!helpSeen_) {
      helpSeen_ = Press(popup, "Help", "Help");
      return true;
    }
    if (!goalTapped_) {
      // Set before the press, so a missing goal is not retried and the next call goes on to Close.
      goalTapped_ = true;
      if (Press(popup, "Goals/Goal0", "the coin goal")) return true;
    }
    return Press(popup, "Close", "Close") || true;
  }
  return false;
}

bool CashOutSteps::OnCashScreen(BINGO::Panel& popup) {
  auto* screen = dynamic_cast<BINGO::CashWithDrawPanel*>(&popup);
  if (!screen) return false;
  const int count = static_cast<int>(screen->mCashItems.size());
  if (level_ >= count) return Press(popup, "Close", "Close") || true;
  if (screen->chooseIndex() != level_) {
    // Selecting a level uses up the call; the next one finds it chosen and acts on it. A level
    // that cannot be pressed is skipped, or the walk would never reach Close.
    if (!Press(popup, "Levels/Level" + std::to_string(level_), "level " + std::to_string(level_ + 1))) ++level_;
    return true;
  }
  BINGO::CashItem* item = screen->curChooseItem();
  BINGO::CashTaskData* data = item ? item->Data() : nullptr;
  // With acted_ set, the level is finished and the cursor moves on. For example, SUBMIT on level 0
  // sets it, the name pop-up is answered, and the next call here goes to level 1 with the flag
  // cleared.
  if (!acted_ && data) {
    const bool can = submits_ && data->state == BINGO::cashTaskState::Can;
    const bool confirm = data->state == BINGO::cashTaskState::In && screen->PlainShowing();
    if ((can || confirm) && Press(popup, "Buttons/Submit", can ? "SUBMIT" : "CONFIRM")) {
      // A confirmed task opens the next one at once: its ad button may be pressed next.
      if (confirm) ++advanced_;
      else acted_ = true;
      return true;
    }
    if (screen->SpeedUpShowing() && Press(popup, "Buttons/SpeedUp", "SPEED UP")) {
      acted_ = true;
      ++ads_;
      return true;
    }
    if (screen->RetryShowing() && Press(popup, "Buttons/Retry", "WATCH AD")) {
      acted_ = true;
      ++ads_;
      return true;
    }
  }
  ++level_;
  acted_ = false;
  return true;
}

bool CashOutSteps::OnLogin(BINGO::Panel& popup) {
  GameObject* field = popup.gameObject()->Find("Plate/Field");
  // The click comes first to give the field the focus for the typed text. Typing and submitting
  // take separate calls, and typed_ is cleared after the submit so that the next login types
  // again.
  if (!typed_ && field && Input::Click(field)) {
    Input::TypeText("Bot");
    typed_ = true;
    say_("types a name into the masked field");
    return true;
  }
  if (Press(popup, "Plate/Submit", "SUBMIT")) {
    typed_ = false;
    ++submitted_;
    acted_ = true;
    return true;
  }
  return true;
}

}  // namespace App
