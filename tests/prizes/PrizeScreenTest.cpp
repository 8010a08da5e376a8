// The prize screen: a draw pays the slot the ring stops on, and marks it claimed only with
// the grant (a game killed with the pop-up open finds the entry undrawn and nothing granted);
// a drawn-out ring draws nothing and unlocks its refresh; bubbles and exchanges settle with
// their grant; the ten-day countdown.
#include <gtest/gtest.h>

#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "core/time/TimeThing.h"
#include "prizes/MyMarqueeItem.h"
#include "prizes/MyPrizeItem.h"
#include "prizes/PrizeBubbleItem.h"
#include "rewards/PrizeDataHelper.h"
#include "tables/ConfigManager.h"
#include "tables/PrizeDataConfig.h"
#include "tables/RewardConfig.h"
#include "widgets/Marquee.h"
#include "widgets/MarqueeItem.h"
#include "widgets/Progress.h"
#include "prizes/PrizeFixture.h"

using namespace BINGO;
using Platform::Application;

namespace {

// Returns the index of the one highlighted slot, -1 if none is, or -2 if several are. Once at -2
// it stays there, so a check for >= 0 rejects both bad cases.
int SelectedSlot(const PrizePanel& panel) {
  int found = -1;
  for (const auto& item : panel.mMarquee->mMarqueeItems)
    if (item->IsSelect()) found = found == -1 ? item->ItemIndex() : -2;
  return found;
}

}  // namespace

// Follows five seeded draws from start to claim, reading the stored records before and after the
// claim to see that the mark and the grant appear together.
TEST_F(PrizeSceneTest, ADrawPaysTheSlotItStopsOnAndIsClaimedOnlyWithItsGrant) {
  auto* panel = OpenPrizes();
  ASSERT_TRUE(panel && panel->mMarquee);
  for (int seed = 1; seed <= 5; ++seed) {
    Platform::Random::InitState(seed);
    // Each seed gets a new ring. The panel must then be refreshed from the new record and its
    // buttons checked again before a draw can start.
    PrizeDataHelper::SetRealJackpot();
    panel->RefreshJackPot();
    panel->CheckBtnState();
    ASSERT_TRUE(panel->StartDraw());
    // Long enough for the ring to stop and the pop-up to open.
    RunFor(12);
    const int slot = SelectedSlot(*panel);
    ASSERT_GE(slot, 0) << "seed " << seed << ": one slot keeps the highlight";
    auto* popup = Popup();
    ASSERT_TRUE(popup) << "seed " << seed;
    // A copy, so it keeps the entry as it was before the claim marks it.
    const auto entry = SaveManager::RealJackpotData()[slot];
    // For a LuckyPuzzle entry the pop-up's kind and count are not compared with the entry, which
    // is why the paid kind is read from the pop-up below.
    if (entry.rewardType != RewardType::LuckyPuzzle) {
      EXPECT_EQ(AwardTiltePrizePanel::rewardType, entry.rewardType) << "seed " << seed;
      // Entries count in tenths of a piece: an AwardCount of 5 pays 0.5.
      EXPECT_FLOAT_EQ(AwardTiltePrizePanel::rewardCount, entry.AwardCount / 10.f);
    }
    // Saved (the game loses focus) and killed now: the entry is undrawn and nothing granted.
    const RewardType paid = AwardTiltePrizePanel::rewardType;
    const float before = StoredPieces(paid);
    // Saves with the pop-up still open, so the stored records are what a restart would load at
    // this point.
    SaveManager::Save();
    EXPECT_FALSE(StoredClaimed(slot)) << "seed " << seed;
    EXPECT_FLOAT_EQ(StoredPieces(paid), before);

    // Claim runs over two seconds of frames, so a rise of exactly one also shows that nothing else
    // saved in between.
    const int64_t saves = SaveManager::SaveNumber();
    Claim();
    EXPECT_TRUE(StoredClaimed(slot)) << "seed " << seed;
    EXPECT_NEAR(StoredPieces(paid), before + AwardTiltePrizePanel::rewardCount, 1e-4);
    EXPECT_EQ(SaveManager::SaveNumber(), saves + 1) << "the mark and the grant in one save";
    EXPECT_TRUE(panel->mMarqueeItems[slot]->IsClaimedShown());
    RunFor(1);
  }
}

TEST_F(PrizeSceneTest, ADrawnOutRingDrawsNothingSaysWhyAndUnlocksItsRefresh) {
  auto* panel = OpenPrizes();
  ASSERT_TRUE(panel);
  // Marks each entry as drawn without playing the draws. The panel learns of it only through
  // CheckBtnState.
  for (int i = 0; i < static_cast<int>(SaveManager::RealJackpotData().size()); ++i) PrizeDataHelper::SetJackpotHas(i);
  panel->CheckBtnState();
  // Entry 0 is the one watched because a pick that falls back to the first index would pay it
  // again.
  const float pieces = SaveManager::GetItem<float>(SaveManager::RealJackpotData()[0].rewardType);
  EXPECT_FALSE(panel->StartDraw());
  RunFor(12);
  EXPECT_FALSE(Popup()) << "no second grant of entry 0";
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(SaveManager::RealJackpotData()[0].rewardType), pieces);
  EXPECT_FALSE(panel->mDrawButton->interactable);
  EXPECT_FALSE(panel->mDrawStateText->text.empty());
  ASSERT_TRUE(panel->mRefreshButton->interactable);

  // The click only asks for the ad; the ring is refreshed once the ad completes.
  ASSERT_TRUE(Click(panel->mRefreshButton));
  ASSERT_EQ(ads.back(), "[RV]" + std::string(PrizePanel::kRefreshAd));
  CompleteAd();
  EXPECT_EQ(SaveManager::RefreshPrizeCount(), 1);
  EXPECT_FALSE(PrizeDataHelper::CheckJackpotAllHas());
  EXPECT_TRUE(panel->mDrawButton->interactable);
  EXPECT_FALSE(panel->mRefreshButton->interactable);
  EXPECT_TRUE(panel->mDrawStateText->text.empty());
}

TEST_F(PrizeSceneTest, WeightsBelowOneKeepEveryEntryDrawable) {
  // Cut to a whole number, 0.5 becomes 0, and then no entry could be drawn.
  for (auto& row : ConfigManager::PrizeDataConfig().prizeItemDatas) row.weight = 0.5f;
  PrizeDataHelper::SetRealJackpot();
  const int n = static_cast<int>(SaveManager::RealJackpotData().size());
  for (int drawn = 0; drawn < n; ++drawn) {
    const auto weights = PrizeDataHelper::GetJackPotWeight();
    const int index = PrizeDataHelper::FromWeight(weights);
    // As many draws as entries, with no repeat allowed, must empty the ring, so a drawn entry may
    // not be picked again while others are left.
    ASSERT_FALSE(PrizeDataHelper::GetJackpotHas(index)) << "draw " << drawn;
    PrizeDataHelper::SetJackpotHas(index);
  }
  EXPECT_TRUE(PrizeDataHelper::CheckJackpotAllHas());
}

TEST_F(PrizeSceneTest, CollectingTheSecondBubbleOfAKindRemovesThatOne) {
  using J = ItemData_Prize::Jackpot;
  // Two bubbles share a kind and differ in amount (5 and 7), so removing the first match by kind
  // would take the wrong one.
  SaveManager::SetRealBubbleData({J{false, RewardType::AppleWatchSE, 5}, J{false, RewardType::GUCCIBag, 3},
                                  J{false, RewardType::AppleWatchSE, 7}});
  auto* panel = OpenPrizes();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->mBubbles[2]->IsPresent());
  const float before = SaveManager::GetItem<float>(RewardType::AppleWatchSE);
  ASSERT_TRUE(Click(panel->mBubbles[2]->mButton));
  ASSERT_EQ(ads.back(), "[RV]" + std::string(PrizePanel::kBubbleAd));
  CompleteAd();
  // The finished ad only opens the pop-up; the bubble stays in the record until the claim.
  EXPECT_EQ(SaveManager::RealBubbleData().size(), 3u) << "removed only with the grant";
  Claim();
  EXPECT_EQ(SaveManager::RealBubbleData(), (std::vector<J>{J{false, RewardType::AppleWatchSE, 5}, J{false, RewardType::GUCCIBag, 3}}));
  // The third bubble's 7 tenths are paid as 0.7 of a piece.
  EXPECT_NEAR(SaveManager::GetItem<float>(RewardType::AppleWatchSE), before + 0.7f, 1e-4);
  EXPECT_FALSE(panel->CheckBubbleAllGet());
}

TEST_F(PrizeSceneTest, AnExchangeTakesItsPiecesWithItsTicketsAndLeavesTheRest) {
  // Half a piece more than the 30 an exchange takes, so the remainder can be told apart from a
  // reset to zero.
  SaveManager::UpdateItem<float>(RewardType::CHANELPerfume, 30.5f);
  auto* panel = OpenPrizes();
  ASSERT_TRUE(panel);
  MyPrizeItem* tile = nullptr;
  // Finds the tile by its row's kind, so the test does not depend on the order of the tiles.
  for (auto* item : panel->PrizeItems())
    if (item->Row().itemType == RewardType::CHANELPerfume) tile = item;
  ASSERT_TRUE(tile && tile->CanExchange());
  // The exchange button and the progress bar take turns: with enough pieces the button shows and
  // the bar hides.
  EXPECT_TRUE(tile->mExchangeButton->gameObject()->activeSelf());
  EXPECT_FALSE(tile->mProgress->gameObject()->activeSelf());
  const int tickets = SaveManager::GetItem<int>(RewardType::BingoCard);
  ASSERT_TRUE(Click(tile->mExchangeButton));
  // Lets a frame pass before the stored records are read, so a deduction made at the click would
  // have its chance to show.
  Application::Step();
  EXPECT_FLOAT_EQ(StoredPieces(RewardType::CHANELPerfume), 30.5f) << "nothing taken before the claim";
  Claim();
  EXPECT_FLOAT_EQ(StoredPieces(RewardType::CHANELPerfume), 0.5f);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::BingoCard), tickets + ConfigManager::RewardConfig().GetBingoCardReward());
  EXPECT_FALSE(tile->mExchangeButton->gameObject()->activeSelf());
  EXPECT_EQ(tile->mProgressText->text, "0.5/30");
}

TEST_F(PrizeSceneTest, TheTenDayCountdownShowsItsLastSecondsThenHides) {
  const Platform::DateTime now = Platform::Clock::Now();
  EXPECT_EQ(PrizePanel::TenDayEnd(now.Ticks()), now.AddDays(10));
  // A start of ten days less three seconds ago puts the end three seconds from now.
  SaveManager::UpdatePrizeTenDayTimeTicks(now.AddDays(-10).AddSeconds(3).Ticks());
  auto* panel = OpenPrizes();
  ASSERT_TRUE(panel && panel->mTenDayTimer);
  Application::Step();
  EXPECT_TRUE(panel->mTenDayTimer->gameObject()->activeSelf());
  // rfind with position 0 can match only at the start, so this is a prefix test. The last digit is
  // left open because the time keeps running.
  EXPECT_EQ(panel->mTenDayTimer->mTime->text.rfind("00d:00h:00m:0", 0), 0u) << panel->mTenDayTimer->mTime->text;
  // Advance moves the clock, while the timer's text and visibility are updated by the frames that
  // RunFor plays.
  Platform::Clock::Advance(2);
  RunFor(0.5);
  EXPECT_TRUE(panel->mTenDayTimer->gameObject()->activeSelf()) << "one second left";
  // Together with the 2 seconds before, the clock has now moved 3.5 seconds, past the end at 3.
  Platform::Clock::Advance(1.5);
  RunFor(0.5);
  EXPECT_FALSE(panel->mTenDayTimer->gameObject()->activeSelf());

  // Hidden first, so that OpenPrizes below goes through a new opening.
  PanelManager::HidePanel(panel);
  RunFor(1);
  // This start puts the end one second in the past.
  SaveManager::UpdatePrizeTenDayTimeTicks(Platform::Clock::Now().AddDays(-10).AddSeconds(-1).Ticks());
  // Switched on by hand, so that only the opening of the panel can account for it being hidden
  // afterwards.
  panel->mTenDayTimer->gameObject()->SetActive(true);
  OpenPrizes();
  EXPECT_FALSE(panel->mTenDayTimer->gameObject()->activeSelf()) << "a period that has passed shows no timer";
}
