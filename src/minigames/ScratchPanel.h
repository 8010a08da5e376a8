// The scratch-card screen: nine cells under a scratch-off cover. At 80 % uncovered the card
// shows everything and offers its prize through the reward pop-up (claimed with an ad). When
// that pop-up closes, claimed or not, one card is used up and the next one is dealt.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "screens/panels/Panel.h"
#include "tables/ScratchConfig.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class ScratchSurface;
class Text;
}  // namespace Platform

namespace BINGO {

class ScratchItem;

class ScratchPanel : public Panel {
 public:
  std::vector<Platform::Ptr<ScratchItem>> items;  // in display order
  Platform::Ptr<Platform::ScratchSurface> mScratchSurface;
  Platform::Ptr<Platform::GameObject> mLock;
  Platform::Ptr<Platform::Image> mProgressFill;  // filled toward the next card
  Platform::Ptr<Platform::Text> mProgressText;
  Platform::Ptr<Platform::Text> mCardCountText;
  Platform::Ptr<Platform::GameObject> mHand;
  Platform::Ptr<Platform::GameObject> mCardFrame;
  Platform::Ptr<Platform::GameObject> mFlyRoot;       // where the used card flies off
  Platform::Ptr<Platform::GameObject> m_RewardObject;  // the prize display, with an alpha group
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<Platform::Text> mCount;
  Platform::Ptr<Platform::Button> mCloseButton;

  static constexpr std::string_view kClaimAd = "刮刮卡奖励领取";
  static constexpr int kOneCard = 100;
  static constexpr int kCompletePercent = 80;
  static constexpr float kPrizeIconBox = 325;
  static constexpr float kHandDelay = 2;
  static constexpr float kPrizeShown = 1, kPrizeFade = 0.5f, kPrizeGone = 0.5f;
  static constexpr float kFlyTurnTime = 0.8f, kFlyScale = 0.7f, kFlyTime = 2;
  static constexpr Platform::Vector2 kFlyTo{-1500, -700};

  // The stored hundredths, and a change that never takes them below 0.
  static int ScratchCard();
  static void UpdateScratchCard(int delta);
  // Fewer than one whole card.
  static bool GetIsLock();
  // The erased fraction as a whole percent; an exact half goes to the even neighbour.
  static int ProgressPercent(float fraction);

  // The card on the panel: its prize, whether it was dealt, whether it is complete.
  const ScratchPrize& curRewardTuple() const { return curRewardTuple_; }
  bool HasCard() const { return hasCard_; }
  bool IsEndScratch() const { return isEndScratch; }
  // Copies of used cards still flying off.
  int FlyingCopies() const;

  ScratchPanel();
  void OnEnable() override;
  void OnDisable() override;
  void InitPanelEvent() override;
  void InitButton() override;
  std::string_view TypeName() const override { return "ScratchPanel"; }
  void Fields(Platform::FieldVisitor& v) override;

  // The surface's report (public for the surface's listener and for tests).
  void OnProgress(float fraction);

 private:
  void Layout();
  bool Deal();
  void ResetSurface();
  void HideHand();
  void Complete();
  static void UseUpCard();
  void OnRewardClosed(bool claimed);
  void ShowPrize();
  void FlyCardCopy();
  Platform::Routine ShowHandLater();
  Platform::Routine NextCard(bool claimed);

  ScratchPrize curRewardTuple_{RewardType::Null, 0};
  bool hasCard_ = false;
  bool isEndScratch = false;
  Platform::RoutineHandle handRoutine_;
  Platform::RoutineHandle nextCardRoutine_;
  std::vector<Platform::Ptr<Platform::GameObject>> copies_;
};

}  // namespace BINGO
