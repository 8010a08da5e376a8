/*
 * Builds tweens that read and write a UI component's field through a captured raw pointer.
 * SetTarget binds each to that component, so the manager drops the tween before a step would use a
 * destroyed one.
 */
#include "platform/anim/UIShortcuts.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace Platform {

TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration) {
  auto* g = &group;
  return Tween::To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration).SetTarget(g);
}

TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration) {
  auto* g = &graphic;
  return Tween::To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration)
      .SetTarget(g);
}

// Writes alpha as well, so a DOFade running on the same graphic competes with it.
TweenHandle DOColor(Graphic& graphic, Color end, float duration) {
  auto* g = &graphic;
  return Tween::To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration).SetTarget(g);
}

TweenHandle DOFillAmount(Image& image, float end, float duration) {
  auto* i = &image;
  // An overshooting ease can leave 0..1; the clamp keeps the stored amount inside.
  return Tween::To<float>([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = std::clamp(f, 0.f, 1.f); },
                          end, duration)
      .SetTarget(i);
}

}  // namespace Platform
