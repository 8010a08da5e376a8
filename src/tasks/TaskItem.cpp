/*
 * Fills a task row from one entry of the day and passes taps on its box to the owning panel. Bind
 * paints the row from the values it is handed, while IsReady reads the save again through `index`.
 * The panel asks IsReady both before opening a box and after a claim, then calls PlayOpen.
 */
#include "tasks/TaskItem.h"

#include <algorithm>

#include "basics/text/Format.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tasks/TaskPanel.h"
#include "widgets/Progress.h"

namespace BINGO {

void TaskItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mDescribeText", mDescribeText);
  v.Field("mProgress", mProgress);
  v.Field("mProgressText", mProgressText);
  v.Field("mBoxStates", mBoxStates);
  v.Field("mBoxButton", mBoxButton);
  v.Field("mBoxAnimator", mBoxAnimator);
}

void TaskItem::Awake() {
  if (!mBoxButton) return;
  // The owner is looked up at the tap, not here, because the panel sets `taskPanel` only after the
  // row is instantiated.
  Platform::Ptr<TaskItem> self(this);
  Extension::AddClickEvent(mBoxButton.Get(), [self] {
    if (self && self->taskPanel) self->taskPanel->GetReward(*self);
  });
}

void TaskItem::Bind(int entryIndex, const DailyTaskData& entry, int playedToday) {
  index = entryIndex;
  data = entry;
  // Display values are clamped: 7 games played toward 5 show "5/5" and a full bar, 3 show "3/5"
  // and 0.6. A need of 0 shows a full bar instead of dividing by zero.
  const int need = std::max(entry.needPlayBingoTime, 0);
  const int reached = std::clamp(playedToday, 0, need);
  if (mDescribeText) mDescribeText->text = Format("Play {0} bingo game", need);
  if (mProgress) mProgress->SetSliderValue(need > 0 ? static_cast<float>(reached) / need : 1.0f, true);
  if (mProgressText) mProgressText->text = Format("{0}/{1}", reached, need);
  gameObject()->SetActive(!entry.hadOpen);
  const bool ready = playedToday >= entry.needPlayBingoTime;
  ShowBoxState(ready ? 1 : 0);
  if (mBoxButton) mBoxButton->interactable = ready && !entry.hadOpen;
  if (mBoxAnimator && mBoxAnimator->isActiveAndEnabled()) mBoxAnimator->Play("Idle");
}

bool TaskItem::IsReady() const {
  // A row whose index no longer fits the day's list is simply not ready.
  const auto& tasks = SaveManager::DailyTaskDatas();
  if (index < 0 || index >= static_cast<int>(tasks.size())) return false;
  const DailyTaskData& entry = tasks[static_cast<size_t>(index)];
  return !entry.hadOpen && SaveManager::DailyPlayBingoTimes() >= entry.needPlayBingoTime;
}

void TaskItem::PlayOpen() {
  if (mBoxButton) mBoxButton->interactable = false;
  if (mBoxAnimator) mBoxAnimator->SetTrigger("Open");
}

void TaskItem::ShowBoxState(int state) {
  for (size_t i = 0; i < mBoxStates.size(); ++i)
    if (mBoxStates[i]) mBoxStates[i]->SetActive(static_cast<int>(i) == state);
}

}  // namespace BINGO
