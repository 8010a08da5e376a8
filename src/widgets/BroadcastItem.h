// One line of a ticker: its text, and its movement from slot to slot.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Text;
}

namespace V_Module {

class Broadcast;

class BroadcastItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mContent;
  Platform::Ptr<Broadcast> mBroadcast;
  float itemGap = 0;
  std::function<void()> OnReachDisplay;

  void SetItem(const std::string& text);
  std::string GetContent() const;
  void SetBroadcast(Broadcast* broadcast) { mBroadcast = broadcast; }
  // Starts moving `speed` units a second over `count` slots `gap` apart.
  void StartMove(float gap, float speed, int count, std::function<void()> onReachBottom);
  void StopMove() { moving_ = false; }
  // The line's offset along its direction is below half a gap: it stands in the visible slot.
  bool IsShowing() const;
  // Snaps the line to the nearest slot k * gap, k in -count ... count.
  void FixLocalPos(float gap, int count);
  // Offset along the ticker's direction.
  float Offset() const;

  std::string_view TypeName() const override { return "BroadcastItem"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Update() override;

 private:
  bool Horizontal() const;
  void SetOffset(float offset);
  bool moving_ = false;
  float speed_ = 0;
  int count_ = 0;
  std::function<void()> onReachBottom_;
};

}  // namespace V_Module
