/*
 * Runs the cash-out screen. LayOut initialises the level tiles, ChooseItem selects one, and
 * RefreshDetails turns that level's state and current task into a text, a set of buttons and
 * possibly a countdown. The three action buttons share OnCashOutButton, which goes by the state,
 * the task type and the visible button to open the account entry, request an ad or advance the
 * level. While countdown_ is set, Update compares deadline_ with the clock. Every path that
 * changes the level ends in a new layout or a recomputed countdown where one is needed.
 */
#include "cashout/CashWithDrawPanel.h"

#include <algorithm>

#include "basics/RandomChoice.h"
#include "basics/text/Format.h"
#include "cashout/CashItem.h"
#include "cashout/CashOutFlow.h"
#include "cashout/CashOutLinks.h"
#include "cashout/CashTipPanel.h"
#include "cashout/CashWithDrawLoginPanel.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "widgets/EasyScroll.h"

namespace BINGO {

using namespace Platform;
namespace Flow = CashOutFlow;

namespace {

constexpr const char* kWaitCountdown = "Please wait for the countdown to end!";
constexpr const char* kTaskDone = "Task complete. Tap CONFIRM for the next stage.";
constexpr const char* kLastFirst = "You completed every task. Watch one last ad to start the final countdown.";
constexpr const char* kLastWaiting = "Final countdown: up to 7 days. Nothing is paid out at its end.";
constexpr const char* kLastFailed = "The final countdown stopped. Watch an ad to start it again.";
const Color kGreyed{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void CashWithDrawPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCashItems", mCashItems);
  v.Field("mBalanceText", mBalanceText);
  v.Field("mDetailsText", mDetailsText);
  v.Field("mCashOutButton", mCashOutButton);
  v.Field("mCashOutText", mCashOutText);
  v.Field("mSpeedUpButton", mSpeedUpButton);
  v.Field("mRetryButton", mRetryButton);
  v.Field("mHand", mHand);
  v.Field("mTimer", mTimer);
  v.Field("mTimerText", mTimerText);
  v.Field("mWayList", mWayList);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mHelpButton", mHelpButton);
}

void CashWithDrawPanel::Awake() {
  // Set first, so Instance() already returns this panel while the base class wakes.
  instance_ = this;
  Panel::Awake();
}

void CashWithDrawPanel::InitButton() {
  for (Button* b : {mCashOutButton.Get(), mSpeedUpButton.Get(), mRetryButton.Get()})
    if (b) Extension::AddClickEvent(b, [this] { OnCashOutButton(); });
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
  if (mHelpButton) Extension::AddClickEvent(mHelpButton.Get(), [] { CashOutLinks::Show("GoldWithDrawHelpPanel"); });
  if (mWayList) mWayList->onItemIndexChanged = [this](int way) { OnWayChanged(way); };
}

void CashWithDrawPanel::OnEnable() {
  Panel::OnEnable();
  if (mWayList) mWayList->SetCurrentItemIndex(SaveManager::CashWay());
  LayOut();
}

void CashWithDrawPanel::LayOut() {
  // While the tiles are being initialised, OnItemTimeEnd ignores their reports, because later
  // tiles may not have their rows yet. Nothing is lost, as ChooseItem refreshes the details at the
  // end.
  layingOut_ = true;
  countdown_ = Countdown::None;
  if (mTimer) mTimer->SetActive(false);
  const auto rows = ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas();
  for (size_t i = 0; i < mCashItems.size(); ++i)
    if (mCashItems[i] && i < rows.size()) mCashItems[i]->Init(this, rows[i], static_cast<int>(i));
  layingOut_ = false;
  ChooseItem(chooseIndex_);
}

void CashWithDrawPanel::ChooseItem(int index) {
  const int count = static_cast<int>(mCashItems.size());
  if (count == 0) return;
  // With eight tiles, index 9 chooses tile 7 and -1 chooses tile 0. The empty list has to return
  // earlier, because the upper bound would then be -1, below the lower one.
  chooseIndex_ = std::clamp(index, 0, count - 1);
  for (int i = 0; i < count; ++i)
    if (mCashItems[i]) mCashItems[i]->SetChosen(i == chooseIndex_);
  curChooseItem_ = mCashItems[chooseIndex_];
  const CashWithDrawConfigData* row = curChooseItem_ ? curChooseItem_->Row() : nullptr;
  if (mBalanceText && row) mBalanceText->text = Extension::GetCashText(SaveManager::GetItem<int>(row->cashType));
  RefreshDetails();
}

void CashWithDrawPanel::SetDetails(const std::string& text) {
  if (mDetailsText) mDetailsText->text = text;
}

void CashWithDrawPanel::ShowButtons(bool plain, bool speedUp, bool retry, bool hand) {
  if (mCashOutButton) mCashOutButton->gameObject()->SetActive(plain);
  if (mSpeedUpButton) mSpeedUpButton->gameObject()->SetActive(speedUp);
  if (mRetryButton) mRetryButton->gameObject()->SetActive(retry);
  if (mHand) mHand->SetActive(hand);
}

// These checks are more than display queries: OnCashOutButton uses them to tell a speed-up wait
// that is still running from one that is ready to confirm.
bool CashWithDrawPanel::PlainShowing() const { return mCashOutButton && mCashOutButton->gameObject()->activeSelf(); }
bool CashWithDrawPanel::SpeedUpShowing() const { return mSpeedUpButton && mSpeedUpButton->gameObject()->activeSelf(); }
bool CashWithDrawPanel::RetryShowing() const { return mRetryButton && mRetryButton->gameObject()->activeSelf(); }

void CashWithDrawPanel::RefreshDetails() {
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item ? item->Data() : nullptr;
  const CashWithDrawConfigData* row = item ? item->Row() : nullptr;
  if (!data || !row) return;
  // Stops any countdown of the previously shown level, so Update cannot overwrite the new details
  // with it. The task branches below start their own if they need one.
  countdown_ = Countdown::None;
  if (mTimer) mTimer->SetActive(false);
  if (mCashOutText) mCashOutText->text = kCashOut;
  if (data->state != cashTaskState::In) {
    const std::string amount = item->cashCountStr();
    SetDetails(Format("Reach {0} in-game.({1}/{0})", amount,
                      Extension::GetCashText(SaveManager::GetItem<int>(row->cashType))));
    const bool can = data->state == cashTaskState::Can;
    ShowButtons(true, false, false, can);
    if (auto* image = mCashOutButton ? mCashOutButton->gameObject()->GetComponent<Image>() : nullptr)
      image->color = can ? Color::White() : kGreyed;
    return;
  }
  // A level short of its amount greys this shared button, which is reused for CONFIRM, so the
  // colour is restored here.
  if (auto* image = mCashOutButton ? mCashOutButton->gameObject()->GetComponent<Image>() : nullptr) image->color = Color::White();
  // Everything is hidden first, so a branch that only shows a waiting text leaves no button to
  // tap.
  ShowButtons(false, false, false, false);
  const CashTask* task = Flow::CurrentTask(*row, *data);
  if (!task) return;
  switch (Flow::KindOf(*task)) {
    case TaskType::BingoSlots:
      // The reward count is tested before the time. With bingoSlot 5 and 3 rewards received the
      // text ends in (3/5); at 5 it asks the player to wait until the tile's time has ended, and
      // only then does CONFIRM appear.
      if (data->bingoSlotTime < task->bingoSlot) {
        SetDetails(Format("Receive bingo rewards {0} times.({1}/{2})", task->bingoSlot, data->bingoSlotTime,
                          task->bingoSlot));
      } else if (item->isTimeEnd()) {
        if (mCashOutText) mCashOutText->text = kConfirm;
        ShowButtons(true, false, false, true);
        SetDetails(kTaskDone);
      } else {
        SetDetails(kWaitCountdown);
      }
      break;
    case TaskType::SubTime:
      // Must come before the countdown starts: if the deadline has already passed,
      // StartSubTimeCountdown replaces this button with CONFIRM at once.
      ShowButtons(false, true, false, false);
      StartSubTimeCountdown();
      break;
    case TaskType::SevenCD:
      ShowButtons(false, false, true, false);
      StartLastTask();
      break;
    default:
      break;
  }
}

void CashWithDrawPanel::OnItemTimeEnd(int index) {
  if (!layingOut_ && index == chooseIndex_) RefreshDetails();
}

void CashWithDrawPanel::OnWayChanged(int way) {
  SaveManager::SetCashWay(way);
  for (auto& item : mCashItems)
    if (item) item->RefreshWay();
}

void CashWithDrawPanel::ShowAccountEntry() {
  CashItem* item = curChooseItem_.Get();
  if (!item || !item->Row()) return;
  CashWithDrawLoginPanel::SetLevel(item->Index());
  CashOutLinks::Show("CashWithDrawLoginPanel");
}

void CashWithDrawPanel::OnCashOutButton() {
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item ? item->Data() : nullptr;
  const CashWithDrawConfigData* row = item ? item->Row() : nullptr;
  if (!data || !row || data->state == cashTaskState::Not) return;
  if (data->state == cashTaskState::Can) {
    ShowAccountEntry();
    return;
  }
  const CashTask* task = Flow::CurrentTask(*row, *data);
  if (!task) return;
  switch (Flow::KindOf(*task)) {
    case TaskType::SubTime:
      if (SpeedUpShowing()) {
        // Read when the ad is requested, so the callback can store exactly one more than this: 2
        // becomes 3.
        const int before = data->watchADTime;
        Ptr<CashWithDrawPanel> self = this;
        PopupSteps::RequestRewardedAd(Flow::kSpeedUpAd, [self, before] {
          if (self) self->OnSpeedUpWatched(before);
        });
      } else if (PlainShowing()) {
        ShowStageAndAdvance(4);
      }
      break;
    case TaskType::SevenCD: {
      // The ad's answer can arrive much later, so the callback holds a Ptr and tests it before
      // using the panel.
      Ptr<CashWithDrawPanel> self = this;
      PopupSteps::RequestRewardedAd(Flow::kLastTaskAd, [self] {
        if (self) self->OnRetryWatched();
      });
      break;
    }
    case TaskType::BingoSlots:
      // Confirming the first slot task is stage 2, the second stage 3.
      if (PlainShowing() && data->bingoSlotTime >= task->bingoSlot && item->isTimeEnd())
        ShowStageAndAdvance(Flow::CurrentTaskIndex(*row, *data) == 0 ? 2 : 3);
      break;
    default:
      break;
  }
}

void CashWithDrawPanel::ShowStageAndAdvance(int stage) {
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item ? item->Data() : nullptr;
  const CashWithDrawConfigData* row = item ? item->Row() : nullptr;
  if (!data || !row) return;
  // The message is built before Advance because it takes the next task from the current index plus
  // one. Confirming task 0 passes 1; after Advance the same expression would give 2.
  CashTipPanel::SetMessage(Flow::MessageFor(stage, *row, Flow::CurrentTaskIndex(*row, *data) + 1), stage);
  CashOutLinks::Show("CashTipPanel");
  Flow::Advance(*row, *data, stage, Clock::Now());
  LayOut();
}

// Needs a chosen level whose current task exists, since the pointers are used untested; both
// callers check this. With cashDay 2, three ads watched and 4 hours per ad, the deadline is 48 -
// 12 = 36 hours after the start.
void CashWithDrawPanel::StartSubTimeCountdown() {
  CashItem* item = curChooseItem_.Get();
  const CashTaskData* data = item->Data();
  const CashWithDrawConfigData* row = item->Row();
  const CashTask* task = Flow::CurrentTask(*row, *data);
  const float hours = Flow::SubTimeHours(row->cashTaskLevel, Flow::CurrentTaskIndex(*row, *data));
  deadline_ = Flow::SubTimeDeadline(*task, Flow::StartOf(*data, Clock::Now()), data->watchADTime, hours);
  countdown_ = Countdown::SubTime;
  // Run at once, so the text, or CONFIRM if the time is already up, is right without waiting for
  // the next update.
  Update();
}

void CashWithDrawPanel::OnSpeedUpWatched(int watchedBefore) {
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item ? item->Data() : nullptr;
  const CashWithDrawConfigData* row = item ? item->Row() : nullptr;
  if (!data || !row) return;
  const CashTask* task = Flow::CurrentTask(*row, *data);
  if (!task || Flow::KindOf(*task) != TaskType::SubTime) return;
  // This ad counts once, whatever else counted it meanwhile.
  data->watchADTime = watchedBefore + 1;
  SaveManager::UpdateCashTask(*data);
  // If the countdown has already ended, the buttons stay as they are, though the ad is still
  // stored.
  if (countdown_ == Countdown::SubTime) StartSubTimeCountdown();
}

void CashWithDrawPanel::StartLastTask() {
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item->Data();
  // The first visit only shows the ad prompt and saves the cleared flag. Later visits, including
  // the one made through LayOut after the ad, go on to the countdown and its draw.
  if (data->isFirstIn) {
    SetDetails(kLastFirst);
    ShowButtons(false, false, true, false);
    data->isFirstIn = false;
    SaveManager::UpdateCashTask(*data);
    return;
  }
  SetDetails(kLastWaiting);
  ShowButtons(false, false, false, false);
  if (mTimer) mTimer->SetActive(true);
  RunLastTaskCheck();
}

void CashWithDrawPanel::RunLastTaskCheck() {
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item->Data();
  const CashWithDrawConfigData* row = item->Row();
  const CashTask* task = Flow::CurrentTask(*row, *data);
  const DateTime now = Clock::Now();
  const DateTime start = Flow::StartOf(*data, now);
  // A new number is drawn on every run, so each refresh of this task can stop the countdown, not
  // just each new day. With cashDay 7 and a start 2.5 days ago, 4.5 days are left, which truncates
  // to 4 and gives day 3.
  if (Flow::LastTaskFails(Flow::LastTaskDay(*task, start, now), RandomChoice::RandInt(1, 10))) {
    SetDetails(kLastFailed);
    ShowButtons(false, false, true, false);
    if (mTimer) mTimer->SetActive(false);
    countdown_ = Countdown::None;
    // Stored so that OnRetryWatched knows to restart the time; without the flag it keeps the old
    // start.
    data->isFail = true;
    SaveManager::UpdateCashTask(*data);
    return;
  }
  deadline_ = Flow::TaskDeadline(*task, start);
  countdown_ = Countdown::LastTask;
  Update();
}

void CashWithDrawPanel::OnRetryWatched() {
  // The layout may itself run the last task's draw and set isFail, which is why the flag is read
  // only afterwards. If it is clear, the countdown begun by the layout simply continues.
  LayOut();
  CashItem* item = curChooseItem_.Get();
  CashTaskData* data = item ? item->Data() : nullptr;
  const CashWithDrawConfigData* row = item ? item->Row() : nullptr;
  const CashTask* task = data && row ? Flow::CurrentTask(*row, *data) : nullptr;
  if (!task || Flow::KindOf(*task) != TaskType::SevenCD) return;
  if (mRetryButton) mRetryButton->gameObject()->SetActive(false);
  if (mTimer) mTimer->SetActive(true);
  if (!data->isFail) return;
  data->isFail = false;
  // Moved to now before the check runs, because both the day used for the draw and the new
  // deadline are computed from it.
  data->startTime = Clock::Now().ToString();
  SaveManager::UpdateCashTask(*data);
  SetDetails(kLastWaiting);
  RunLastTaskCheck();
}

void CashWithDrawPanel::Update() {
  if (countdown_ == Countdown::None) return;
  const TimeSpan left = deadline_ - Clock::Now();
  // The last task only updates its timer text. Reaching zero changes neither state nor buttons, so
  // there is no confirmation at its end.
  if (countdown_ == Countdown::LastTask) {
    if (mTimerText) mTimerText->text = Flow::CountdownText(left);
    return;
  }
  if (left.Ticks() > 0) {
    SetDetails(Format("Next stage in: {0}", Flow::CountdownText(left)));
    return;
  }
  // Cleared so the switch to CONFIRM happens once. With the plain button showing instead of the
  // speed-up one, the next tap advances the level with stage 4 and requests no ad.
  countdown_ = Countdown::None;
  SetDetails(kTaskDone);
  if (mCashOutText) mCashOutText->text = kConfirm;
  ShowButtons(true, false, false, true);
}

}  // namespace BINGO
