/*
 * Keeps a growing pool of task rows in step with the save and runs the claim of one box at a time.
 * GetReward draws the reward, remembers the row in `opening_` and shows the pop-up; CallBack
 * releases that row and records a completed claim. Until then `opening_` makes further taps do
 * nothing.
 */
#include "tasks/TaskPanel.h"

#include <utility>

#include "audio/AudioClipName.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "minigames/BoxPanel.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"
#include "tasks/TaskItem.h"

namespace BINGO {

using namespace Platform;

TaskPanel::TaskPanel() = default;

void TaskPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mTaskItemTemplate", mTaskItemTemplate);
  v.Field("mList", mList);
  v.Field("mAllDone", mAllDone);
  v.Field("mCloseButton", mCloseButton);
}

void TaskPanel::InitButton() {
  if (mCloseButton)
    Extension::AddButtonEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); }, AudioClipName::ClickButton);
}

void TaskPanel::OnEnable() {
  Panel::OnEnable();
  Layout();
}

// Rows are reused between shows: with 3 rows and 5 tasks two are made, and with 2 tasks later the
// last three are hidden.
void TaskPanel::Layout() {
  const auto& tasks = SaveManager::DailyTaskDatas();
  GameObject* root = mList ? mList.Get() : gameObject();
  while (items.size() < tasks.size() && mTaskItemTemplate) {
    GameObject* made = Instantiate(*mTaskItemTemplate, root);
    TaskItem* item = made ? made->GetComponent<TaskItem>() : nullptr;
    if (!item) {
      Log::Error("TaskPanel: the task row template has no TaskItem");
      // Without this exit `items` would not grow and the loop would never end.
      break;
    }
    item->taskPanel = this;
    items.emplace_back(item);
  }
  const int played = SaveManager::DailyPlayBingoTimes();
  bool anyOpen = false;
  for (size_t i = 0; i < items.size(); ++i) {
    // A destroyed row keeps its place, so row i still pairs with task i.
    if (!items[i]) continue;
    if (i < tasks.size()) {
      items[i]->Bind(static_cast<int>(i), tasks[i], played);
      anyOpen = anyOpen || !tasks[i].hadOpen;
    } else {
      items[i]->gameObject()->SetActive(false);
    }
  }
  if (mAllDone) mAllDone->SetActive(!anyOpen);
}

BoxPanel::Reward TaskPanel::DrawBox() {
  return BoxPanel::DrawReward(SaveManager::IsFirstGetTaskReward() &&
                              SaveManager::GetItem<int>(RewardType::Cash) < kFirstBoxCashLimit);
}

void TaskPanel::GetReward(TaskItem& item) {
  // The progress decides, not what happens to be tappable; one box at a time.
  if (!item.IsReady() || opening_ || PanelManager::IsPanelShowing("BoxPanel")) return;
  // Drawn before any state changes, so an empty draw leaves the task claimable.
  const BoxPanel::Reward box = DrawBox();
  if (box.type == RewardType::Null) {
    Log::Warn("TaskPanel: the box table has no row for this player; the task stays open");
    return;
  }
  opening_ = &item;
  Ptr<TaskPanel> self(this);
  BoxPanel::AddLoadCompletedEvent([self](bool claimed) {
    if (self) self->CallBack(claimed);
  });
  BoxPanel::InitPanel(box.type, static_cast<float>(box.amount), std::string(kBoxAd));
  // If the pop-up does not show, the row is released; otherwise `opening_` would block later taps.
  if (!PanelManager::ShowPanel("BoxPanel")) opening_ = {};
}

void TaskPanel::CallBack(bool isClaim) {
  // Cleared before the checks, so a declined box also frees the panel for the next tap. Readiness
  // is tested again because the save may have changed while the pop-up was up.
  Ptr<TaskItem> item = std::exchange(opening_, {});
  if (!isClaim || !item || !item->IsReady()) return;
  SaveManager::UpdateDailyTaskOpen(item->index);
  // The day's first task reward is taken: later boxes draw from the whole table.
  SaveManager::SetFirstGetTaskReward(false);
  item->PlayOpen();
}

}  // namespace BINGO
