/*
 * Turns control points into a sampled path and runs an endless tween along it. ShowBezierMove
 * converts each point with AnchoredAt, lets BezierPath build the curve, and puts the object on the
 * first sample before the tween starts. It can be called again to rebuild.
 */
#include "widgets/BezierMove.h"

#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace V_Module {

using Platform::Vector2;

void BezierMove::Fields(Platform::FieldVisitor& v) {
  v.Field("mBezierPoints", mBezierPoints);
  v.Field("mMoveTime", mMoveTime);
}

Vector2 BezierMove::AnchoredAt(const Platform::GameObject& point) const {
  const auto& self = transform();
  // Siblings go through the parent's space alone, which stays sound while a screen pops in
  // from scale 0; other points through the world.
  const Vector2 at = point.parent() == gameObject()->parent() ? point.transform().LocalToParent().Apply({0, 0})
                     : self.parent() ? self.parent()->InverseTransformPoint(point.transform().position())
                                     : point.transform().position();
  // Adding the difference of two parent-space origins cancels the anchor's offset: anchored at 10
  // with its origin at 110, a point at 140 gives 40.
  return self.anchoredPosition + (at - self.LocalToParent().Apply({0, 0}));
}

void BezierMove::ShowBezierMove() {
  // Ends the earlier lap, so two tweens never move the object together.
  lap_.Kill();
  std::vector<Vector2> points;
  for (const auto& p : mBezierPoints)
    if (p) points.push_back(AnchoredAt(*p));
  path.CreateCurve(points);
  if (path.pathPoints.empty()) return;
  auto& t = transform();
  t.anchoredPosition = path.pathPoints.front();
  if (path.pathPoints.size() < 2) return;
  // The first sample is left out because the object already stands on it.
  std::vector<Vector2> rest(path.pathPoints.begin() + 1, path.pathPoints.end());
  lap_ = Platform::DOLocalPath(t, std::move(rest), mMoveTime, Platform::PathType::Linear)
             .SetEase(Platform::Ease::Linear)
             .SetLoops(-1, Platform::LoopType::Restart);
}

}  // namespace V_Module
