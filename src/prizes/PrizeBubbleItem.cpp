/*
 * Shows one entry as a clickable bubble that bobs around its layout position, and plays its exit
 * once collected. present_ decides whether it counts: Bind sets it when there is an entry,
 * Disappear clears it before the animation starts, and clicks pass only while it is set. Bobbing
 * follows enable and disable, so the activation in Bind also starts the motion.
 */
#include "prizes/PrizeBubbleItem.h"

#include "basics/text/NumberFormat.h"
#include "core/Extension.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSprites.h"
#include "tables/ConfigManager.h"
#include "tables/PrizeDataConfig.h"

namespace BINGO {

void PrizeBubbleItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mButton", mButton);
  v.Field("mPrizeImage", mPrizeImage);
  v.Field("mCountText", mCountText);
  v.Field("mImages", mImages);
  v.Field("mDisappearTime", mDisappearTime);
  v.Field("IsMove", IsMove);
}

void PrizeBubbleItem::Awake() {
  // Taken before anything moves the bubble; OnEnable and Bob measure from this point.
  home_ = transform().anchoredPosition;
  Platform::Ptr<PrizeBubbleItem> self = this;
  if (mButton)
    Extension::AddClickEvent(mButton.Get(), [self] {
      if (self && self->present_ && self->onClick) self->onClick(*self);
    });
}

void PrizeBubbleItem::Bind(const ItemData_Prize::Jackpot* entry, int slot) {
  present_ = entry != nullptr;
  slot_ = slot;
  // Copied, because the caller may pass a pointer into a temporary list. Without an entry the old
  // one stays, but present_ marks it as not shown.
  if (entry) entry_ = *entry;
  gameObject()->SetActive(present_);
  if (!present_) return;
  // Undoes what Disappear left behind (dead button, scale 0, images at alpha 0), so a collected
  // bubble can be used again for a new entry.
  if (mButton) {
    mButton->interactable = true;
    mButton->transform().localScale = {1, 1};
  }
  for (auto& image : mImages)
    if (image) image->color.a = 1;
  if (mPrizeImage) {
    mPrizeImage->sprite = RewardSprites::Named(ConfigManager::PrizeDataConfig().GetSpriteFromType(entry_.rewardType));
    if (imageSize_.x <= 0) imageSize_ = mPrizeImage->transform().size();  // the layout's box, before the first fit
    Extension::SetImageScaleMaxSize(mPrizeImage.Get(), imageSize_);
  }
  if (mCountText) mCountText->text = "x" + NumberFormat::Shortest(entry_.AwardCount / 10.f);
}

void PrizeBubbleItem::OnEnable() {
  // A disable can stop the bubble in mid-bob, so it starts again from its base position.
  transform().anchoredPosition = home_;
  if (IsMove) bob_ = StartCoroutine(Bob());
}

void PrizeBubbleItem::OnDisable() {
  if (bob_.IsRunning()) StopCoroutine(bob_);
  bob_ = {};
}

Platform::Routine PrizeBubbleItem::Bob() {
  co_await Platform::Wait::Seconds(1);
  while (true) {
    // Each round draws a new height and time, which keeps the bubbles out of step. With a time of
    // 1.5 the rise and the fall take 1.5 seconds each, and each wait matches its tween so that the
    // two don't overlap.
    const float distance = Platform::Random::Range(2.f, 10.f);
    const float time = Platform::Random::Range(1.f, 2.f);
    Platform::DOAnchorPosY(transform(), home_.y + distance, time).SetEase(Platform::Ease::OutQuad).SetTarget(this);
    co_await Platform::Wait::Seconds(time);
    Platform::DOAnchorPosY(transform(), home_.y, time).SetEase(Platform::Ease::OutQuad).SetTarget(this);
    co_await Platform::Wait::Seconds(time);
  }
}

void PrizeBubbleItem::Disappear() {
  // Cleared first, so the screen counts the bubble as collected while it is still fading.
  present_ = false;
  if (mButton) mButton->interactable = false;
  for (auto& image : mImages)
    if (image) Platform::DOFade(*image, 0, mDisappearTime);
  Platform::Ptr<PrizeBubbleItem> self = this;
  if (mButton)
    Platform::DOScale(mButton->transform(), 0, mDisappearTime).SetTarget(this).OnComplete([self] {
      if (self) self->gameObject()->SetActive(false);
    });
  else
    gameObject()->SetActive(false);
}

}  // namespace BINGO
