// Tweens of UI elements. Each is bound to its component and dies with it.
#pragma once

#include "platform/anim/Tween.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class Image;

TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration);
// The alpha of the graphic's colour.
TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration);
TweenHandle DOColor(Graphic& graphic, Color end, float duration);
TweenHandle DOFillAmount(Image& image, float end, float duration);

}  // namespace Platform
