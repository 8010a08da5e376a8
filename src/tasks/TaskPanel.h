// The daily task list: one TaskItem per task of the day, laid out each time the screen shows.
// A reached box opens the reward box pop-up; claiming it (its ad completed) marks the task
// opened for today.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "platform/engine/Ptr.h"
#include "minigames/BoxPanel.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class LayoutTemplate;
}  // namespace Platform

namespace BINGO {

class TaskItem;

class TaskPanel : public Panel {
 public:
  std::shared_ptr<Platform::LayoutTemplate> mTaskItemTemplate;
  Platform::Ptr<Platform::GameObject> mList;          // the rows' parent
  Platform::Ptr<Platform::GameObject> mAllDone;       // shown when every task is opened
  Platform::Ptr<Platform::Button> mCloseButton;
  std::vector<Platform::Ptr<TaskItem>> items;

  static constexpr std::string_view kBoxAd = "每日任务宝箱领取";
  // Below this much stored cash (cents) the day's first task box draws the first-box row.
  static constexpr int kFirstBoxCashLimit = 1500;

  // The box a reached task opens now: the day's first-box row while the day's first task
  // reward is still to be taken and cash is below the limit, else the box table's draw.
  static BoxPanel::Reward DrawBox();

  // The box button of `item`: only a reached, unopened task opens the box pop-up.
  void GetReward(TaskItem& item);
  // The box pop-up closed; claimed means its ad completed.
  void CallBack(bool isClaim);

  TaskPanel();
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::TaskPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void Layout();
  Platform::Ptr<TaskItem> opening_;  // the row whose box is open
};

}  // namespace BINGO
