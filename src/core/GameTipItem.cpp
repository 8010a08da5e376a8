/*
 * Plays one tip from activation to its return to the pool. Show stores the text and activates the
 * object, OnEnable then starts the fade and the rise, and the end of the fade deactivates the
 * object so that GameManager can reuse it.
 */
#include "core/GameTipItem.h"

#include "platform/anim/Tween.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace BINGO {

void GameTipItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mTip", mTip);
  v.Field("mCanvasGroup", mCanvasGroup);
}

void GameTipItem::Show(const std::string& text) {
  content = text;
  if (mTip.IsAlive()) mTip->text = text;
  gameObject()->SetActive(true);
}

void GameTipItem::OnEnable() {
  // A rise left over from an earlier activation would keep moving the item after the position
  // reset below.
  Platform::Tween::Kill(this);
  auto& t = transform();
  t.anchoredPosition = {0, 0};
  if (mCanvasGroup.IsAlive()) {
    Platform::Tween::Kill(mCanvasGroup.Get());
    mCanvasGroup->alpha = 1;
    // The item may be destroyed while the fade runs, so the callback holds a checked pointer.
    // Delay and fade add up to 2 + 0.5 = 2.5 s, the length of the rise.
    Platform::DOFade(*mCanvasGroup, 0, kFadeTime).SetDelay(kFadeDelay).OnComplete([self = Platform::Ptr<GameTipItem>(this)] {
      if (self.IsAlive()) self->gameObject()->SetActive(false);
    });
  }
  const Platform::Vector2 screen = Platform::RectTransform::RootSize();
  // For a root height of 1920 this is 960 + 0.5 * 192 = 1056.
  const float endY = screen.y / 2 + kRiseEndWorldY * screen.y / 10;
  Platform::Tween::To([this] { return transform().position().y; },
                      [this](float y) { transform().SetPosition({transform().position().x, y}); }, endY, kRiseTime)
      .SetTarget(this);
}

}  // namespace BINGO
