/*
 * Builds ready-made tweens for a RectTransform and sets its game object as their target. Simple
 * properties go through Bound with a getter and a setter, paths go through PathTween, and punch
 * and shake use Tween::Custom with a capture step that records the start and an update step that
 * writes the value. State shared by those two steps sits in a shared_ptr held by both lambdas. The
 * lambdas keep a plain pointer to the transform, so they may run only while it is alive.
 */
#include "platform/anim/Shortcuts.h"

#include <cmath>
#include <memory>

#include "platform/engine/GameObject.h"

namespace Platform {

namespace {

constexpr float kPi = 3.14159265358979f;

// T is named by the caller because `get` and `set` are bare lambdas; it fixes the type being
// blended and converts `end` to it.
template <class T, class Get, class Set>
TweenHandle Bound(RectTransform& t, Get get, Set set, T end, float duration) {
  return Tween::To<T>(get, set, end, duration).SetTarget(t.gameObject());
}

TweenHandle PathTween(RectTransform& t, std::vector<Vector2> points, float duration, PathType type, bool closed,
                      bool world) {
  auto* rt = &t;
  // Allocated empty now and filled by `capture`; the update lambda holds the same pointer and so
  // sees the finished path.
  auto path = std::make_shared<TweenPath>();
  auto get = [rt, world] { return world ? rt->position() : rt->anchoredPosition; };
  auto set = [rt, world](Vector2 p) {
    if (world) rt->SetPosition(p);
    else rt->anchoredPosition = p;
  };
  // The start is read when the capture runs, not when the tween is built, so the path begins
  // wherever the object is by then. `relative` is read then too. Relative points are measured from
  // the start, not from one another: from (10, 0), the points (5, 0) and (5, 5) become (15, 0) and
  // (15, 5).
  auto capture = [=, pts = std::move(points)](const TweenCore& core) {
    const Vector2 start = get();
    std::vector<Vector2> all{start};
    for (Vector2 p : pts) all.push_back(core.relative ? start + p : p);
    *path = TweenPath(std::move(all), type, closed);
  };
  return Tween::Custom(capture, [=](float eased, int) { set(path->At(eased)); }, duration).SetTarget(t.gameObject());
}

}  // namespace

TweenHandle DOAnchorPos(RectTransform& t, Vector2 end, float duration) {
  auto* rt = &t;
  return Bound<Vector2>(t, [rt] { return rt->anchoredPosition; }, [rt](Vector2 v) { rt->anchoredPosition = v; }, end,
                        duration);
}

// Reads and writes x alone, so a separate tween can drive y at the same time.
TweenHandle DOAnchorPosX(RectTransform& t, float end, float duration) {
  auto* rt = &t;
  return Bound<float>(t, [rt] { return rt->anchoredPosition.x; }, [rt](float v) { rt->anchoredPosition.x = v; }, end,
                      duration);
}

TweenHandle DOAnchorPosY(RectTransform& t, float end, float duration) {
  auto* rt = &t;
  return Bound<float>(t, [rt] { return rt->anchoredPosition.y; }, [rt](float v) { rt->anchoredPosition.y = v; }, end,
                      duration);
}

// Uses position() and SetPosition, the same pair PathTween uses for world paths, where DOAnchorPos
// works on the anchoredPosition field.
TweenHandle DOMove(RectTransform& t, Vector2 end, float duration) {
  auto* rt = &t;
  return Bound<Vector2>(t, [rt] { return rt->position(); }, [rt](Vector2 v) { rt->SetPosition(v); }, end, duration);
}

TweenHandle DOScale(RectTransform& t, float end, float duration) { return DOScale(t, Vector2{end, end}, duration); }

TweenHandle DOScale(RectTransform& t, Vector2 end, float duration) {
  auto* rt = &t;
  return Bound<Vector2>(t, [rt] { return rt->localScale; }, [rt](Vector2 v) { rt->localScale = v; }, end, duration);
}

// The angle is handled as an ordinary float; the getter and setter do no wrapping.
TweenHandle DORotate(RectTransform& t, float end, float duration) {
  auto* rt = &t;
  return Bound<float>(t, [rt] { return rt->localRotation; }, [rt](float v) { rt->localRotation = v; }, end,
                      duration);
}

TweenHandle DOSizeDelta(RectTransform& t, Vector2 end, float duration) {
  auto* rt = &t;
  return Bound<Vector2>(t, [rt] { return rt->sizeDelta; }, [rt](Vector2 v) { rt->sizeDelta = v; }, end, duration);
}

TweenHandle DOLocalPath(RectTransform& t, std::vector<Vector2> points, float duration, PathType type, bool closed) {
  return PathTween(t, std::move(points), duration, type, closed, false);
}

TweenHandle DOPath(RectTransform& t, std::vector<Vector2> points, float duration, PathType type, bool closed) {
  return PathTween(t, std::move(points), duration, type, closed, true);
}

TweenHandle DOPunchScale(RectTransform& t, Vector2 punch, float duration, int vibrato) {
  auto* rt = &t;
  auto start = std::make_shared<Vector2>();
  // At least one swing, since with zero the sine below would stay at 0 and nothing would move.
  const float swings = static_cast<float>(std::max(vibrato, 1));
  return Tween::Custom([rt, start](const TweenCore&) { *start = rt->localScale; },
                       [rt, start, punch, swings](float e, int) {
                         // `swings` half waves under a fading envelope, zero at both ends, so the
                         // scale returns to its start. With vibrato 10, e = 0.05 adds 0.95 of the
                         // punch and e = 0.15 takes away 0.85 of it. The value is built from the
                         // stored start, so errors do not add up.
                         rt->localScale = *start + punch * (std::sin(e * swings * kPi) * (1 - e));
                       },
                       duration)
      .SetEase(Ease::Linear)
      .SetTarget(t.gameObject());
}

// The random offsets are drawn once, here, and the update step merely blends between them. The
// same seed, strength and step count therefore give the same shake, at any frame rate.
TweenHandle DOShakePosition(RectTransform& t, float duration, Vector2 strength, int vibrato, unsigned seed) {
  auto* rt = &t;
  struct Shake {
    Vector2 start;
    std::vector<Vector2> offsets;  // one per step, the last one zero
  };
  auto shake = std::make_shared<Shake>();
  // `vibrato` counts steps per second: 10 over 0.25 seconds is 2.5, rounded up to 3. The minimum
  // of one keeps the indexing below valid for a zero duration.
  const int steps = std::max(1, static_cast<int>(std::ceil(vibrato * duration)));
  // Xorshift never leaves a state of zero, so seed 0 is replaced and gives the same shake as seed
  // 1.
  uint32_t state = seed ? seed : 1;
  auto next = [&state] {  // xorshift: cheap and the same on every machine
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the remainder 0..20000 onto -1..1; 10000 becomes 0.
    return static_cast<float>(state % 20001) / 10000.f - 1.f;
  };
  for (int i = 0; i < steps; ++i) shake->offsets.push_back({strength.x * next(), strength.y * next()});
  // A closing zero, making steps + 1 entries. It gives the last step something to blend towards
  // and brings the object back to its start.
  shake->offsets.push_back({});
  return Tween::Custom([rt, shake](const TweenCore&) { shake->start = rt->anchoredPosition; },
                       [rt, shake, steps](float e, int) {
                         const float f = std::clamp(e, 0.f, 1.f) * steps;
                         // Capped so that i + 1 stays inside `offsets`. With 5 steps, e = 0.5
                         // gives f = 2.5 and blends entries 2 and 3 halfway, at half strength; e =
                         // 1 gives f = 5, capped to i = 4, and lands on the zero entry.
                         const int i = std::min(static_cast<int>(f), steps - 1);
                         const float fade = 1 - e;
                         const Vector2 off = Vector2::Lerp(shake->offsets[i], shake->offsets[i + 1], f - i) * fade;
                         rt->anchoredPosition = shake->start + off;
                       },
                       duration)
      .SetEase(Ease::Linear)
      .SetTarget(t.gameObject());
}

}  // namespace Platform
