// Tweens of a transform. Each is bound to the transform's game object and dies with it.
#pragma once

#include <vector>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenPath.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

TweenHandle DOAnchorPos(RectTransform& t, Vector2 end, float duration);
TweenHandle DOAnchorPosX(RectTransform& t, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform& t, float end, float duration);
// World position of the pivot (canvas units).
TweenHandle DOMove(RectTransform& t, Vector2 end, float duration);
TweenHandle DOScale(RectTransform& t, float end, float duration);
TweenHandle DOScale(RectTransform& t, Vector2 end, float duration);
// Degrees about z; no shortest-way wrapping (360 turns once round).
TweenHandle DORotate(RectTransform& t, float end, float duration);
TweenHandle DOSizeDelta(RectTransform& t, Vector2 end, float duration);
// Through `points` from the current anchored position (DOLocalPath) or world position
// (DOPath), at constant speed. With SetRelative the points are offsets from the start.
TweenHandle DOLocalPath(RectTransform& t, std::vector<Vector2> points, float duration,
                        PathType type = PathType::CatmullRom, bool closed = false);
TweenHandle DOPath(RectTransform& t, std::vector<Vector2> points, float duration, PathType type = PathType::CatmullRom,
                   bool closed = false);
// Swings the scale by `punch` and back `vibrato` times, damped, ending where it started.
TweenHandle DOPunchScale(RectTransform& t, Vector2 punch, float duration, int vibrato = 10);
// Shakes the anchored position within `strength`, fading out, ending where it started.
// Deterministic: the offsets come from `seed`.
TweenHandle DOShakePosition(RectTransform& t, float duration, Vector2 strength, int vibrato = 10,
                            unsigned seed = 1);

}  // namespace Platform
