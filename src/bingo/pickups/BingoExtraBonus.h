// The extra bonus meter of the game screen: fills with the player's daubs and, each time it
// is full, bursts rewards, boxes or automatic daubs onto the cards in view.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bingo/pickups/ExtraBonusBag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class LayoutTemplate;
class ParticleSystem;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class BingoExtraBonusItem;
class BingoTile;

class BingoExtraBonus : public Platform::Behaviour {
 public:
  static constexpr float kFillSpeed = 2, kDrainSpeed = 4;  // bar widths a second
  static constexpr float kAfterBurst = 0.8f;

  int mProgressMaxPoint = 10;
  Platform::Ptr<V_Module::Progress> mProgress;
  Platform::Ptr<Platform::Text> mMulti;
  std::shared_ptr<Platform::LayoutTemplate> mBingoExtraBonusItemTemplate;
  Platform::Ptr<Platform::GameObject> mItemRoot;
  Platform::Ptr<Platform::GameObject> mRewardHolder;     // idle face
  Platform::Ptr<Platform::GameObject> mBoxReward;        // box burst
  Platform::Ptr<Platform::GameObject> mCheckTileReward;  // daub burst
  Platform::Ptr<Platform::GameObject> mCashGoldReward;   // reward burst
  Platform::Ptr<Platform::GameObject> mBg;               // shown after the tutorial round
  Platform::Ptr<Platform::ParticleSystem> mFullFX;

  std::vector<Platform::Ptr<BingoExtraBonusItem>> bingoExtraBonusItems;
  int currentPoint = 0;
  ExtraBonusBag bag;

  static BingoExtraBonus* Instance() { return instance_.Get(); }
  // The round's calls into the meter (RoundLinks): its start and the items in flight.
  static void LinkRound();

  // A round starts (not the tutorial round): the meter restarts with this round's rows.
  void StartUpdateProgress();
  // One daub by the player.
  void UpdatePoint() { ++currentPoint; }
  bool HasRewardFlying() const;
  bool IsMeterRunning() const { return meterRoutine_.IsRunning(); }
  // The face of a burst kind (Null: idle) and its "x{0}" count.
  void ShowReward(BingoExtraRewardType kind, int count = 0);
  // Sends the items of one burst; returns how many were sent.
  int BuildFlyItems(BingoExtraRewardType kind, int count);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "BingoExtraBonus"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine MeterSequence();
  Platform::Routine OnReward();
  BingoExtraBonusItem* TakeItem();
  void ShowBar(float value);

  Platform::RoutineHandle meterRoutine_;
  static inline Platform::Ptr<BingoExtraBonus> instance_;
};

}  // namespace BINGO
