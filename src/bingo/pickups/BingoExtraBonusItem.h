// One item the extra bonus meter sends flying onto a tile: a box, an automatic daub, or a
// gold, cash or scratch-card reward. It is busy while it is shown.
#pragma once

#include <string_view>

#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "tables/BingoEnums.h"

namespace BINGO {

class BingoTile;

class BingoExtraBonusItem : public Platform::Behaviour {
 public:
  static constexpr float kFlyTime = 0.7f, kRestTime = 0.2f, kShrinkTime = 0.3f;

  // One look per kind; exactly the matching one is shown.
  Platform::Ptr<Platform::GameObject> mBox;
  Platform::Ptr<Platform::GameObject> mCheck;
  Platform::Ptr<Platform::GameObject> mCash;
  Platform::Ptr<Platform::GameObject> mGold;
  Platform::Ptr<Platform::GameObject> mScratchCard;
  Platform::Ptr<BingoTile> mTargetTile;
  BingoExtraRewardType mBingoExtraRewardType = BingoExtraRewardType::Null;

  void SetItem(BingoExtraRewardType type, BingoTile* tile);
  // Flies to the target tile, lands there and hides.
  void StartMove();
  bool IsBusy() const;
  bool IsFlying() const { return flight_.IsActive(); }

  std::string_view TypeName() const override { return "BingoExtraBonusItem"; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnDisable() override;

 private:
  void Arrive();
  Platform::Sequence flight_;
};

}  // namespace BINGO
