// A whole round on the shipped game screen, played through clicks: daubs complete lines,
// boxes open through their ad and pay on the big-win pop-up, and slot rewards go through the
// half wheel, which multiplies them.
#include <gtest/gtest.h>

#include <cmath>

#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/BingoRegistration.h"
#include "bingo/RoundLinks.h"
#include "core/save/SaveManager.h"
#include "minigames/BingoSlotsPanel.h"
#include "minigames/BoxPanel.h"
#include "minigames/HalfWheel.h"
#include "minigames/HalfWheelPanel.h"
#include "minigames/HalfWheelRules.h"
#include "minigames/MinigamesRegistration.h"
#include "rewards/AwardBigWinPanel.h"
#include "RoundPlayFixture.h"

using namespace BINGO;
using Platform::Application;

using RoundPaysTest = RoundPlayTest;

// Plays the round inside the RunUntil predicate, which answers the box, big-win, slot or wheel
// pop-up that shows and daubs a tile when no pop-up is open. It stops after one opened box and one
// checked wheel gain. The result of RunUntil is not asserted, so a round that reaches the limit of
// 900 shows up in the counts at the end.
TEST_F(RoundPaysTest, ARoundPaysItsLinesBoxesAndMultipliedSlotRewards) {
  PastTheFirstRewards();
  GameHelper::SetBingoBoardCount(1);
  ASSERT_TRUE(PanelManager::ShowPanel("GamePanel"));
  int boxesOpened = 0, wheelsPaid = 0, slotPlays = 0, bigWins = 0;
  int cashBeforeWheel = 0;
  float expectedWheelGain = 0;
  bool wheelCounted = false, slotCounted = false;
  int gainsChecked = 0;
  Application::RunUntil(
      [&] {
        if (auto* box = Showing<BoxPanel>("BoxPanel")) {
          if (!pendingAd && box->mClaimButton->gameObject()->activeInHierarchy() && Click(box->mClaimButton)) {
            CompleteAd();
            ++boxesOpened;
          }
          return false;
        }
        if (auto* win = Showing<AwardBigWinPanel>("AwardBigWinPanel")) {
          if (!win->mAnimator->GetBool("Hide") && Click(win->mClaimButton)) ++bigWins;
          return false;
        }
        if (Showing<BingoSlotsPanel>("BingoSlotsPanel")) {
          // The predicate meets the same slot machine on many looks. The latch counts it once and
          // is reset when the machine is gone.
          if (!slotCounted) ++slotPlays;
          slotCounted = true;
          return false;
        }
        slotCounted = false;
        if (auto* wheel = Showing<HalfWheelPanel>("HalfWheelPanel")) {
          if (wheel->mHalfWheel->IsSpinning() && Click(wheel->mClaimMoreButton)) {
            // Taken when the wheel is told to stop, before the ad completes and the reward is
            // paid, so the later difference is the wheel's gain.
            cashBeforeWheel = SaveManager::GetItem<int>(HalfWheelPanel::rewardType);
            wheelCounted = false;
          }
          if (pendingAd && wheel->StoppedIndex() > 0) {
            // Worked out before CompleteAd lets the wheel pay. 301 Gold on segment 1 gives 1.5 *
            // 301 = 451.5, and the floor below expects 451.
            expectedWheelGain = HalfWheelRules::MultiplierAt(HalfWheelPanel::rewardType, wheel->StoppedIndex()) *
                                static_cast<float>(HalfWheelPanel::rewardCount);
            CompleteAd();
          }
          // A paid wheel can still be showing on later looks, so the flag keeps it from being
          // counted and checked twice.
          if (wheel->IsPaid() && !wheelCounted) {
            wheelCounted = true;
            ++wheelsPaid;
            if (HalfWheelPanel::rewardType != RewardType::BingoBall) {  // balls are not stored
              EXPECT_EQ(SaveManager::GetItem<int>(HalfWheelPanel::rewardType) - cashBeforeWheel,
                        static_cast<int>(std::floor(expectedWheelGain)));
              ++gainsChecked;
            }
          }
          return false;
        }
        if (PanelManager::HasPopPanelShowing()) return false;
        DaubOne();
        return boxesOpened >= 1 && gainsChecked >= 1;
      },
      900);
  EXPECT_GE(boxesOpened, 1);
  EXPECT_EQ(bigWins, boxesOpened) << "every opened box pays on the big-win pop-up";
  EXPECT_GE(slotPlays, 1);
  EXPECT_GE(wheelsPaid, 1);
  EXPECT_GE(gainsChecked, 1) << "a slot reward multiplied";
  EXPECT_EQ(SaveManager::BingoSlotTimes(), slotPlays);
}
