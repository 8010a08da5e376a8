// A ticker: message lines that scroll in one direction inside a window, re-enter from the far
// end and pause whenever a line has wrapped. Lines stand on slots one gap apart; slot 0 is the
// visible one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
}

namespace V_Module {

class BroadcastItem;

enum class ItemDirection : int { Vertical = 0, Horizontal = 1 };

class Broadcast : public Platform::Behaviour {
 public:
  std::vector<Platform::Ptr<BroadcastItem>> broadcastItems;
  float mRollSpeed = 60;    // units per second
  float mRollTimeGap = 2;   // seconds of pause after each wrap
  bool IsManual = false;    // true: does not start by itself
  Platform::Ptr<Platform::GameObject> mHorizontalLayoutGroup;
  Platform::Ptr<Platform::GameObject> mVerticalLayoutGroup;
  ItemDirection mItemDirection = ItemDirection::Vertical;
  std::function<void()> OnReachEnd;
  std::function<void(const std::string&)> OnReachEnd_String;
  float verticalGap = 0;  // measured from the layout

  bool NeedStop() const { return needStop_; }
  void SetNeedStop(bool stop) { needStop_ = stop; }

  void AddNewItem(BroadcastItem* item);
  void RemoveItem(BroadcastItem* item);
  void CleanAllItems();
  // Measures the gap between the first two lines (with one line: its own size along the
  // direction) and links every line to this ticker.
  void InitItems();
  void Roll();
  void SetLayoutGroupEnable(bool enable);
  Platform::GameObject* GetItemRoot() const;
  // Called by a line that wrapped: the callbacks, then a pause of mRollTimeGap.
  void ReportWrap(BroadcastItem& item);
  bool IsRolling() const { return rolling_; }

  std::string_view TypeName() const override { return "Broadcast"; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;

 private:
  bool needStop_ = false;
  bool rolling_ = false;
  float pauseLeft_ = 0;
};

}  // namespace V_Module
