/*
 * Samples cubic curves joined end to end into one list of points, replacing the earlier list on
 * each build.
 */
#include "widgets/BezierPath.h"

#include <algorithm>

namespace V_Module {

using Platform::Vector2;

Vector2 BezierPath::BezierPathCalculation(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void BezierPath::CreateCurve(const std::vector<Vector2>& points) {
  // Clears `pathPoints` before `points` is read, so the argument must not be that same vector.
  DeletePath();
  const int n = static_cast<int>(points.size());
  if (n < 4) {
    segments = 0;
    pathPoints = points;
    return;
  }
  segments = n / 3;
  // At least one point per curve, however many curves share the count.
  const int perSegment = std::max(1, pointCount / segments);
  // t stops short of 1, since a curve's end is the next one's start. Seven points and a pointCount
  // of 50 give 2 x 25 samples plus the end, 51.
  for (int start = 0; start < n - 3; start += 3)
    for (int k = 0; k < perSegment; ++k)
      pathPoints.push_back(BezierPathCalculation(points[start], points[start + 1], points[start + 2],
                                                 points[start + 3], static_cast<float>(k) / perSegment));
  pathPoints.push_back(points.back());
}

void BezierPath::DeletePath() {
  pathPoints.clear();
  segments = 0;
}

}  // namespace V_Module
