/*
 * Runs an endless coroutine over two images that swap roles after each move, while index_ steps
 * through the sprites collected in Awake and wraps at the end. OnEnable starts it and OnDisable
 * stops it; index_ survives in between, so the carousel resumes at the picture that last settled.
 */
#include "prizes/RealPrizeSwap.h"

#include <utility>

#include "core/Extension.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rewards/RewardSprites.h"
#include "tables/ConfigManager.h"
#include "tables/DailyPrizeConfig.h"
#include "tables/PrizeDataConfig.h"

namespace BINGO {

void RealPrizeSwap::Fields(Platform::FieldVisitor& v) {
  v.Field("mImageA", mImageA);
  v.Field("mImageB", mImageB);
  v.Field("ShowTime", ShowTime);
  v.Field("MoveTime", MoveTime);
  v.Field("MoveDis", MoveDis);
}

void RealPrizeSwap::Awake() {
  if (mImageA) {
    // Image A's layout position and size serve both images, so they are read before Cycle moves or
    // fits anything.
    home_ = mImageA->transform().anchoredPosition;
    size_ = mImageA->transform().size();
  }
  // Without the tables sprites_ stays empty, and OnEnable then starts no cycle.
  if (!ConfigManager::Instance()) return;
  const auto& prizes = ConfigManager::PrizeDataConfig();
  for (RewardType kind : ConfigManager::DailyPrizeConfig().RandomRewards)
    if (auto sprite = RewardSprites::Named(prizes.GetSpriteFromType(kind))) sprites_.push_back(std::move(sprite));
}

void RealPrizeSwap::Fit(Platform::Image& image, int index) {
  image.sprite = sprites_[index];
  Extension::SetImageScaleMaxSize(&image, size_);
}

void RealPrizeSwap::OnEnable() {
  if (!mImageA || !mImageB || sprites_.empty()) return;
  cycle_ = StartCoroutine(Cycle());
}

void RealPrizeSwap::OnDisable() {
  if (cycle_.IsRunning()) StopCoroutine(cycle_);
  cycle_ = {};
}

Platform::Routine RealPrizeSwap::Cycle() {
  // A restart shows image A first again, whichever image was up when the last run stopped.
  Platform::Image* shown = mImageA.Get();
  Platform::Image* next = mImageB.Get();
  next->gameObject()->SetActive(false);
  shown->gameObject()->SetActive(true);
  Fit(*shown, index_);
  shown->transform().anchoredPosition = home_;
  shown->transform().localScale = {0, 0};
  Platform::DOScale(shown->transform(), 1, ShowTime).SetTarget(this);
  co_await Platform::Wait::Seconds(ShowTime);
  while (true) {
    // With a single sprite this is index_ again, so the same picture slides out and in.
    const int following = (index_ + 1) % static_cast<int>(sprites_.size());
    Fit(*next, following);
    next->gameObject()->SetActive(true);
    next->transform().anchoredPosition = home_ + Platform::Vector2{MoveDis, -MoveDis};
    next->transform().localScale = {0, 0};
    Platform::DOAnchorPos(shown->transform(), home_ + Platform::Vector2{-MoveDis, -MoveDis}, MoveTime).SetTarget(this);
    Platform::DOScale(shown->transform(), 0, MoveTime).SetTarget(this);
    Platform::DOAnchorPos(next->transform(), home_, MoveTime).SetTarget(this);
    Platform::DOScale(next->transform(), 1, MoveTime).SetTarget(this);
    co_await Platform::Wait::Seconds(MoveTime);
    // Advanced only after the move has finished: a panel disabled mid-move starts again on the old
    // picture.
    index_ = following;
    co_await Platform::Wait::Seconds(ShowTime);
    std::swap(shown, next);
  }
}

}  // namespace BINGO
