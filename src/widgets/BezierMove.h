// Moves its object for ever along the Bezier path through its control points: straight steps
// between the path's points, at constant speed, mMoveTime seconds a lap. The points are read in
// the object's parent space, so the path moves and scales with the screen it is on.
#pragma once

#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "widgets/BezierPath.h"

namespace Platform {
class GameObject;
}

namespace V_Module {

class BezierMove : public Platform::Behaviour {
 public:
  std::vector<Platform::Ptr<Platform::GameObject>> mBezierPoints;
  float mMoveTime = 8;
  BezierPath path;

  // (Re)builds the path from the control points and starts the endless lap.
  void ShowBezierMove();

  void Start() override { ShowBezierMove(); }
  std::string_view TypeName() const override { return "BezierMove"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  // Where a control point puts this object, as its anchored position.
  Platform::Vector2 AnchoredAt(const Platform::GameObject& point) const;
  Platform::TweenHandle lap_;
};

}  // namespace V_Module
