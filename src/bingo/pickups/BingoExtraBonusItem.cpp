#include "bingo/pickups/BingoExtraBonusItem.h"

#include "audio/AudioClipName.h"
#include "audio/AudioManager.h"
#include "bingo/BingoTile.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"

namespace BINGO {

using K = BingoExtraRewardType;

void BingoExtraBonusItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mBox", mBox);
  v.Field("mCheck", mCheck);
  v.Field("mCash", mCash);
  v.Field("mGold", mGold);
  v.Field("mScratchCard", mScratchCard);
}

void BingoExtraBonusItem::SetItem(K type, BingoTile* tile) {
  mBingoExtraRewardType = type;
  mTargetTile = tile;
  auto look = [](const Platform::Ptr<Platform::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
  };
  look(mBox, type == K::Box);
  look(mCheck, type == K::CheckTile);
  look(mCash, type == K::RandomReward_Cash);
  look(mGold, type == K::RandomReward_Gold);
  look(mScratchCard, type == K::RandomReward_ScratchCard);
}

bool BingoExtraBonusItem::IsBusy() const { return gameObject()->activeSelf(); }

void BingoExtraBonusItem::StartMove() {
  flight_.Kill();
  auto& t = transform();
  t.localScale = {1, 1};
  BingoTile* tile = mTargetTile.Get();
  if (!tile) {
    gameObject()->SetActive(false);
    return;
  }
  flight_ = Platform::Sequence::Create();
  flight_.Append(Platform::DOMove(t, tile->transform().position(), kFlyTime).SetEase(Platform::Ease::OutSine))
      .AppendInterval(kRestTime)
      .Append(Platform::DOScale(t, 0.f, kShrinkTime).SetEase(Platform::Ease::InBack))
      .AppendCallback([this] { Arrive(); });
  flight_.SetTarget(gameObject());
}

void BingoExtraBonusItem::Arrive() {
  if (BingoTile* tile = mTargetTile.Get()) tile->GetExtraRewardBonus(mBingoExtraRewardType);
  mTargetTile = nullptr;
  gameObject()->SetActive(false);
  AudioManager::PlayAudio(AudioClipName::RewardFlyToBingoCard, false);
}

void BingoExtraBonusItem::OnDisable() {
  // A hidden item is free again; a flight cut short lands nothing.
  flight_.Kill();
  transform().localScale = {1, 1};
}

}  // namespace BINGO
