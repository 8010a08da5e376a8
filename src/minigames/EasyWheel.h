// A full wheel that turns to a given segment: it builds its segments around a disc, and a
// spin turns the disc ten times and on until the fixed pointer (at angle 0) stands inside
// the chosen segment.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class LayoutTemplate;
}  // namespace Platform

namespace V_Module::Wheel {

class WheelItem;

class EasyWheel : public Platform::Behaviour {
 public:
  std::shared_ptr<Platform::LayoutTemplate> mWheelItemTemplate;
  Platform::Ptr<Platform::GameObject> mWheelItemRoot;
  Platform::Ptr<Platform::GameObject> mPanel;  // the disc that turns
  Platform::Ptr<Platform::Button> mStartButton;  // optional: spins to a random segment
  int MaxItemCount = 8;
  float SpinTime = 6;

  // The pointer stops at least this fraction of a segment away from either of its borders.
  static constexpr float kBorderMargin = 0.1f;

  std::vector<Platform::Ptr<WheelItem>> wheelItems;  // built segments, segment 1 first
  std::vector<std::function<void()>> OnSpinStart;
  std::vector<std::function<void()>> OnSpinEnd;

  bool IsSpinning() const { return isSpinning_; }
  // Turns to segment `index` (1-based, kept within 1 ... MaxItemCount); ignored while spinning.
  void StartSpin(int index);
  // The segment under the pointer now.
  int SegmentUnderPointer() const;

  void Awake() override;
  std::string_view TypeName() const override { return "EasyWheel"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void BuildItems();
  static void Call(const std::vector<std::function<void()>>& listeners);
  bool isSpinning_ = false;
};

}  // namespace V_Module::Wheel
