// A path of points along cubic Bezier curves through groups of four control points (0-3, 3-6,
// ...), sampled pointCount / segments times each, ending on the last control point.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace V_Module {

struct BezierPath {
  std::vector<Platform::Vector2> pathPoints;
  int segments = 0;
  int pointCount = 50;

  // Replaces the path. Fewer than four points make no curve: the path is the points as given.
  void CreateCurve(const std::vector<Platform::Vector2>& points);
  // p0 u^3 + 3 p1 u^2 t + 3 p2 u t^2 + p3 t^3, u = 1 - t.
  static Platform::Vector2 BezierPathCalculation(Platform::Vector2 p0, Platform::Vector2 p1, Platform::Vector2 p2,
                                                 Platform::Vector2 p3, float t);
  void DeletePath();
};

}  // namespace V_Module
