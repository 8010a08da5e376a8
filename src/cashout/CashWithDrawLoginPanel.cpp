/*
 * Fills the account entry for the level picked through SetLevel and passes the typed account to
 * CashOutFlow::Submit. The level is held only as an index and looked up again at each use, so it
 * must be set before the panel is shown. A successful submission refreshes the cash-out screen if
 * it is showing, opens the stage 1 message and closes the entry.
 */
#include "cashout/CashWithDrawLoginPanel.h"

#include "audio/AudioClipName.h"
#include "cashout/CashOutFlow.h"
#include "cashout/CashTipPanel.h"
#include "cashout/CashOutLinks.h"
#include "cashout/CashWithDrawPanel.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/resources/Resources.h"
#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "widgets/EasyInputField.h"

namespace BINGO {

using namespace Platform;

namespace {

// Null for an index outside the table, including the -1 that level_ holds until SetLevel is
// called.
WithdrawRow RowAt(int index) {
  const auto rows = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
}

// Points into the list SaveManager hands out by reference, so Submit changes the stored level and
// not a copy.
CashTaskData* DataAt(int index) {
  auto& levels = SaveManager::cashTaskDatas();
  return index >= 0 && index < static_cast<int>(levels.size()) ? &levels[index] : nullptr;
}

}  // namespace

void CashWithDrawLoginPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCountText", mCountText);
  v.Field("mWayImage", mWayImage);
  v.Field("mInput", mInput);
  v.Field("mCashOutButton", mCashOutButton);
  v.Field("mCloseButton", mCloseButton);
  v.Field("cashWaySprites", cashWaySprites);
}

void CashWithDrawLoginPanel::InitButton() {
  if (mCashOutButton)
    Extension::AddButtonEvent(mCashOutButton.Get(), [this] { OnCashOut(); }, AudioClipName::ClickButton);
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

void CashWithDrawLoginPanel::OnEnable() {
  Panel::OnEnable();
  if (mInput) mInput->SetValue("");
  const WithdrawRow row = RowAt(level_);
  if (!row) return;
  if (mCountText) mCountText->text = CashOutFlow::AmountText(row->cashCount);
  // The stored method picks the badge, but Amazon and Walmart levels override it with sprites 2
  // and 3.
  int sprite = SaveManager::CashWay();
  if (row->cashType == RewardType::Amazon) sprite = 2;
  if (row->cashType == RewardType::Walmart) sprite = 3;
  if (mWayImage && sprite >= 0 && sprite < static_cast<int>(cashWaySprites.size()))
    if (auto loaded = Resources::Load<Sprite>(cashWaySprites[sprite])) mWayImage->sprite = loaded;
}

void CashWithDrawLoginPanel::OnCashOut() {
  const WithdrawRow row = RowAt(level_);
  CashTaskData* data = DataAt(level_);
  if (!row || !data) return;
  const std::string account = mInput ? mInput->InputValue() : std::string();
  switch (CashOutFlow::Submit(*row, *data, account, Clock::Now())) {
    case CashOutFlow::SubmitResult::EmptyAccount:
      GameManager::ShowGameTip(kEmptyTip);
      // Returns instead of breaking, so the entry stays open for another try; the other results
      // clear the field and hide the panel.
      return;
    case CashOutFlow::SubmitResult::NotEnough:
      GameManager::ShowGameTip("Your in-game balance is below this level now.");
      break;
    case CashOutFlow::SubmitResult::AlreadySubmitted:
      break;
    case CashOutFlow::SubmitResult::Submitted:
      if (auto* screen = CashWithDrawPanel::Instance(); screen && screen->IsPanelShowing()) screen->LayOut();
      CashTipPanel::SetMessage(CashOutFlow::MessageFor(1, *row, 0), 1);
      CashOutLinks::Show("CashTipPanel");
      break;
  }
  if (mInput) mInput->SetValue("");
  PanelManager::HidePanel(this);
}

}  // namespace BINGO
