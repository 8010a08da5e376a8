// One row of the task list: "Play {0} bingo game", the day's progress toward it and its box
// (state 0 locked, 1 ready), which opens through the list's reward box.
#pragma once

#include <string_view>
#include <vector>

#include "core/save/UserData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class TaskPanel;

class TaskItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mDescribeText;
  Platform::Ptr<V_Module::Progress> mProgress;
  Platform::Ptr<Platform::Text> mProgressText;
  std::vector<Platform::Ptr<Platform::GameObject>> mBoxStates;  // 0 locked, 1 ready
  Platform::Ptr<Platform::Button> mBoxButton;
  Platform::Ptr<Platform::Animator> mBoxAnimator;

  int index = 0;
  DailyTaskData data;
  Platform::Ptr<TaskPanel> taskPanel;

  // Shows entry `entryIndex` of today's tasks against the games played today.
  void Bind(int entryIndex, const DailyTaskData& entry, int playedToday);
  // Reached today and not yet opened.
  bool IsReady() const;
  // The box was claimed: it can no longer be tapped and plays its opening.
  void PlayOpen();

  void Awake() override;
  std::string_view TypeName() const override { return "TaskItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void ShowBoxState(int state);
};

}  // namespace BINGO
