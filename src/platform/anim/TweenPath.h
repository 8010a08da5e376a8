// A path through way-points, walked at constant speed: straight segments or a Catmull-Rom
// spline through every point.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace Platform {

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  TweenPath() = default;
  // `points` includes the start. A closed path returns to the first point.
  TweenPath(std::vector<Vector2> points, PathType type, bool closed = false);

  // The point at `fraction` (0..1) of the length; values outside extrapolate nothing.
  Vector2 At(float fraction) const;
  float Length() const { return length_; }
  // The spline point of segment `i` (from point i to i+1) at local t; Linear is a straight line.
  Vector2 SegmentPoint(size_t i, float t) const;

 private:
  std::vector<Vector2> points_;
  PathType type_ = PathType::Linear;
  std::vector<Vector2> samples_;  // the path as a polyline
  std::vector<float> distance_;   // distance along the path at each sample
  float length_ = 0;
};

}  // namespace Platform
