/*
 * Shows one withdrawal level from two sources: the config row handed to Init and the saved task
 * data, looked up by index at each use. Init has to run first, since without a row or index the
 * other methods return early. UpdateCashState settles the state, ShowState turns it into marks and
 * a timer, and Update runs the timer down and reports its end to the panel.
 */
#include "cashout/CashItem.h"

#include "cashout/CashOutFlow.h"
#include "cashout/CashWithDrawPanel.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace BINGO {

using namespace Platform;

void CashItem::Fields(FieldVisitor& v) {
  v.Field("mButton", mButton);
  v.Field("mWayImage", mWayImage);
  v.Field("mCountText", mCountText);
  v.Field("mStateMarks", mStateMarks);
  v.Field("mTimeText", mTimeText);
  v.Field("mChoose", mChoose);
  v.Field("cashWaySprites", cashWaySprites);
}

void CashItem::Awake() {
  Ptr<CashItem> self = this;
  if (mButton) mButton->onClick.AddListener([self] {
    // Testing panel_ makes a tap before Init do nothing.
    if (self && self->panel_) self->panel_->ChooseItem(self->index_);
  });
}

void CashItem::Init(CashWithDrawPanel* panel, WithdrawRow row, int index) {
  panel_ = panel;
  row_ = std::move(row);
  index_ = index;
  isTimeEnd_ = false;
  if (mCountText) mCountText->text = cashCountStr();
  RefreshWay();
  UpdateCashState();
}

CashTaskData* CashItem::Data() const {
  auto& levels = SaveManager::cashTaskDatas();
  // The pointer leads into the saved list itself, so writes through it change the save data. It is
  // fetched anew rather than kept, as the list may move its elements when it grows.
  return index_ >= 0 && index_ < static_cast<int>(levels.size()) ? &levels[index_] : nullptr;
}

std::string CashItem::cashCountStr() const { return row_ ? CashOutFlow::AmountText(row_->cashCount) : std::string(); }

void CashItem::RefreshWay() {
  if (!mWayImage || !row_) return;
  int sprite = SaveManager::CashWay();
  if (row_->cashType == RewardType::Amazon) sprite = 2;
  if (row_->cashType == RewardType::Walmart) sprite = 3;
  // An index outside the list leaves the badge as it was.
  if (sprite < 0 || sprite >= static_cast<int>(cashWaySprites.size())) return;
  if (auto loaded = Resources::Load<Sprite>(cashWaySprites[sprite])) mWayImage->sprite = loaded;
}

void CashItem::SetChosen(bool chosen) {
  if (mChoose) mChoose->SetActive(chosen);
}

void CashItem::UpdateCashState() {
  CashTaskData* data = Data();
  if (!data || !row_) return;
  const bool enough = SaveManager::GetItem<int>(row_->cashType) >= row_->cashCount;
  // In is left alone by both lines: submitting has already taken the amount off the balance, so a
  // low balance says nothing about that level.
  if (data->state == cashTaskState::Not && enough) data->state = cashTaskState::Can;
  if (data->state == cashTaskState::Can && !enough) data->state = cashTaskState::Not;
  if (CashOutFlow::RepairStart(*data, Clock::Now())) SaveManager::UpdateCashTask(*data);
  ShowState();
}

void CashItem::ShowState() {
  const CashTaskData* data = Data();
  if (!data) return;
  for (size_t i = 0; i < mStateMarks.size(); ++i)
    if (mStateMarks[i]) mStateMarks[i]->SetActive(static_cast<int>(i) == static_cast<int>(data->state));
  // The index is -1 unless the level is In, so the timer shows for the first two tasks only.
  const int task = CashOutFlow::CurrentTaskIndex(*row_, *data);
  counting_ = task == 0 || task == 1;
  isTimeEnd_ = false;
  if (mTimeText) mTimeText->gameObject()->SetActive(counting_);
  // Running Update at once fills the text without waiting a frame, and reports a deadline that has
  // already passed.
  if (counting_) Update();
}

void CashItem::Update() {
  if (!counting_ || !row_) return;
  const CashTaskData* data = Data();
  const CashTask* task = data ? CashOutFlow::CurrentTask(*row_, *data) : nullptr;
  if (!task) return;
  const DateTime now = Clock::Now();
  const TimeSpan left = CashOutFlow::TaskDeadline(*task, CashOutFlow::StartOf(*data, now)) - now;
  if (left.Ticks() > 0) {
    if (mTimeText) mTimeText->text = CashOutFlow::TileCountdownText(left);
    return;
  }
  // Cleared before the panel is called, so later frames do not report the same end again.
  counting_ = false;
  isTimeEnd_ = true;
  if (mTimeText) mTimeText->gameObject()->SetActive(false);
  if (panel_) panel_->OnItemTimeEnd(index_);
}

}  // namespace BINGO
