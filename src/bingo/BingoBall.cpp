/*
 * Paints one pooled ball and slides it along the queue. During the countdown the ball caller sets
 * the number and ring and calls UpdateUI every frame, so the sprite is looked up only when the
 * icon name changes or no sprite is set. MoveTo turns the ring off and UpdateUI turns it on, so
 * only the ball being counted down shows one.
 */
#include "bingo/BingoBall.h"

#include <string>

#include "basics/AccessibilityOptions.h"
#include "bingo/ColumnCues.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/BingoBallConfig.h"
#include "tables/ConfigManager.h"

namespace BINGO {

void BingoBall::Fields(Platform::FieldVisitor& v) {
  v.Field("mProgress", mProgress);
  v.Field("mNum", mNum);
  v.Field("mCue", mCue);
  v.Field("mBallIcon", mBallIcon);
  v.Field("mBallSpriteFolder", mBallSpriteFolder);
}

void BingoBall::SetBall(int num) {
  mBallNum = num;
  mBallType = GetBingoNumType(num);
}

void BingoBall::SetProgress(float value) {
  if (mProgress) mProgress->fillAmount = Platform::Clamp01(value);
}

void BingoBall::ShowProgress(bool show) {
  if (mProgress) mProgress->gameObject()->SetActive(show);
}

void BingoBall::MoveTo(Platform::Vector2 position, bool hide) {
  // Reduced motion: the queue steps along in a blink instead of sliding.
  const float seconds = AccessibilityOptions::ReducedMotion() ? 0.1f : 0.5f;
  auto& t = transform();
  // The pop-in may still be running, and two tweens on one transform would fight over it.
  Platform::Tween::Kill(gameObject());
  ShowProgress(false);
  if (!hide) {
    Platform::DOMove(t, position, seconds);
    Platform::DOScale(t, 1.f, seconds);
    return;
  }
  Platform::DOMove(t, position + Platform::Vector2(0.2f, 0), seconds);
  // The ball can be destroyed before the tween ends, so the callback tests a Ptr. Switching the
  // object off is what returns it to the pool.
  Platform::Ptr<Platform::GameObject> self = gameObject();
  Platform::DOScale(t, 0.f, seconds).OnComplete([self] {
    if (!self) return;
    self->SetActive(false);
    self->transform().localScale = {1, 1};
  });
}

void BingoBall::UpdateUI() {
  // Without a ConfigManager the row keeps its default values and drawing goes on.
  BingoBallConfigData row;
  if (ConfigManager::Instance()) row = ConfigManager::BingoBallConfig().GetBingoBallConfigData(GetBingoNumType(mBallNum));
  if (mNum) {
    mNum->text = std::to_string(mBallNum);
    mNum->color = row.textColor;
  }
  if (mCue) {
    mCue->text = ColumnShape(GetBingoNumType(mBallNum));
    mCue->color = row.textColor;
  }
  if (mBallIcon && (row.ballIcon != iconName_ || !mBallIcon->sprite)) {
    iconName_ = row.ballIcon;
    std::shared_ptr<Platform::Sprite> sprite;
    if (!row.ballIcon.empty())
      sprite = std::static_pointer_cast<Platform::Sprite>(Platform::Resources::TryLoadRaw("Sprite", row.ballIcon));
    // A table row naming no sprite of this build falls back to the column's ball of the layout.
    if (!sprite && !mBallSpriteFolder.empty())
      sprite = Platform::Resources::Load<Platform::Sprite>(mBallSpriteFolder + BingoLetter(GetBingoNumType(mBallNum)));
    // Assigned even when nothing was loaded, so a reused ball does not keep the look of its
    // previous column.
    mBallIcon->sprite = sprite;
  }
  ShowProgress(true);
}

}  // namespace BINGO
