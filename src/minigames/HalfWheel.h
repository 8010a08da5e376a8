// A pointer that sweeps a half circle over a fan of segments until it is stopped, then
// tells which segment it stopped on. Each showing starts a new sweep.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "minigames/HalfWheelRules.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class LayoutTemplate;
class Text;
}  // namespace Platform

namespace BINGO {

// One segment of the fan.
class HalfWheelItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mText;
  int itemIndex = -1;  // 1-based once built
  std::vector<std::function<void(int)>> onItemInit;

  void InitItem(int index);

  std::string_view TypeName() const override { return "HalfWheelItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

class HalfWheel : public Platform::Behaviour {
 public:
  int mItemCount = 8;
  float mSpinSpeed = 180;  // degrees a second
  Platform::Ptr<Platform::GameObject> mPointer;
  std::shared_ptr<Platform::LayoutTemplate> mItemTemplate;
  Platform::Ptr<Platform::GameObject> mItemRoot;

  const std::vector<Platform::Ptr<HalfWheelItem>>& Items() const { return mItems; }
  bool IsSpinning() const { return isSpinning; }
  float Rotation() const { return sweep_.rotation; }

  // Ends the sweep; the stop listeners hear the segment on the next frame.
  void StopSpin();
  void AddSpinStoppedEvent(std::function<void(int)> listener);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  std::string_view TypeName() const override { return "HalfWheel"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void ShowPointer();
  std::vector<Platform::Ptr<HalfWheelItem>> mItems;
  std::vector<std::function<void(int)>> onSpinStopped;
  HalfWheelRules::Sweep sweep_;
  bool isSpinning = false;
  bool stopPending_ = false;
};

}  // namespace BINGO
