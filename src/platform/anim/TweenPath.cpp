/*
 * Turns way-points into a polyline once, in the constructor, and records the distance travelled at
 * each sample. At then looks up a distance in that table instead of using the spline parameter,
 * which gives even speed however the points are spaced.
 */
#include "platform/anim/TweenPath.h"

#include <algorithm>

namespace Platform {

namespace {
constexpr int kSamplesPerSegment = 24;
}

TweenPath::TweenPath(std::vector<Vector2> points, PathType type, bool closed) : points_(std::move(points)), type_(type) {
  // Skipped if the last point already equals the first, which would add a segment of no length.
  if (closed && points_.size() > 1 && !(points_.front() == points_.back())) points_.push_back(points_.front());
  if (points_.empty()) return;
  samples_.push_back(points_.front());
  distance_.push_back(0);
  // A straight segment needs only its end; a curve of 4 segments gives 97 samples, the start
  // included.
  const int perSegment = type_ == PathType::Linear ? 1 : kSamplesPerSegment;
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    for (int k = 1; k <= perSegment; ++k) {
      const Vector2 p = SegmentPoint(i, static_cast<float>(k) / perSegment);
      length_ += Vector2::Distance(samples_.back(), p);
      samples_.push_back(p);
      distance_.push_back(length_);
    }
}

// Needs i + 1 to be a valid point index; this is not checked.
Vector2 TweenPath::SegmentPoint(size_t i, float t) const {
  const Vector2 p1 = points_[i], p2 = points_[i + 1];
  if (type_ == PathType::Linear) return Vector2::Lerp(p1, p2, t);
  // End points are mirrored to make the missing neighbours.
  const Vector2 p0 = i > 0 ? points_[i - 1] : p1 + (p1 - p2);
  const Vector2 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 + (p2 - p1);
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector2 TweenPath::At(float fraction) const {
  if (samples_.empty()) return {};
  if (samples_.size() == 1 || length_ <= 0) return samples_.front();
  const float d = std::clamp(fraction, 0.f, 1.f) * length_;
  // Finds the first sample at or beyond d. With distances 0, 10, 30 and fraction 0.5, d is 15, so
  // the result lies 0.25 of the way from sample 1 to sample 2.
  const auto it = std::lower_bound(distance_.begin(), distance_.end(), d);
  if (it == distance_.begin()) return samples_.front();
  if (it == distance_.end()) return samples_.back();
  const size_t i = static_cast<size_t>(it - distance_.begin());
  const float span = distance_[i] - distance_[i - 1];
  return Vector2::Lerp(samples_[i - 1], samples_[i], span > 0 ? (d - distance_[i - 1]) / span : 0);
}

}  // namespace Platform
