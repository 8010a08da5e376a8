// The start sequence: the scripted first round of a new player, and the rating request for a
// player who finished that round but never reached home.
#include <gtest/gtest.h>

#include "GuideFixture.h"

using namespace BINGO;
using Platform::Application;
using Platform::Input;

namespace {

// Taps every called, undaubed tile of card 1 (the tutorial round has one card).
void TapCalledTiles(BingoBoard& board) {
  for (int i = 0; i < 25; ++i) {
    BingoTile* tile = board.GetTile(i);
    if (tile->IsShowNotice() && !tile->IsChecked()) Input::Click(tile->gameObject());
  }
}

bool NoFlagStored() {
  const GuideData& g = SaveManager::GetGuideData();
  return !g.IsShowCashBar && !g.IsShowGoldBar && !g.IsRewardSlotCash_300 && !g.IsShowHomePlayGuide &&
         !g.IsShowGameProp && !g.IsShowGameBox && !g.IsShowGameScratch && !g.IsShowPuzzle;
}

}  // namespace

TEST_F(GuideTest, NewPlayerIsLedThroughTheFirstRoundToHomeAndTheRatingRequest) {
  // Left-overs of an unfinished tutorial are reset after 2 s.
  SaveManager::UpdateItem<int>(RewardType::Gold, 999);
  SaveManager::SetGuideShown(GuideStep::Step_HomePlayGuide, true);
  GuideManager* guide = StartGuide();
  // The loading screen opens the tutorial round on one card.
  GameHelper::SetBingoBoardCount(1);
  PanelManager::ShowPanel("GamePanel");
  GamePanel* game = GameHelper::Instance()->mGamePanel.Get();

  bool shownDuringBanner = false;
  ASSERT_TRUE(Application::RunUntil([&] {
    if (ShownGuide() && game->IsShowGameTip()) shownDuringBanner = true;
    return ShownGuide() != nullptr;
  }, 10));
  EXPECT_FALSE(shownDuringBanner) << "the first pointer waits for the start banner";
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 0);
  EXPECT_FALSE(SaveManager::IsGuideShown(GuideStep::Step_HomePlayGuide));

  GuidePanel* panel = ShownGuide();
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ClickFirstTile);
  BingoTile* first = Board(1).GetTile(0);
  EXPECT_EQ(GuidePanel::target(), first->gameObject());
  EXPECT_FALSE(panel->mClickButton->gameObject()->activeSelf()) << "only the focus button responds";
  EXPECT_TRUE(panel->mMaskControl->HasHole());
  // The tile itself sits under the overlay: a tap on it cannot get through.
  ASSERT_TRUE(Application::RunUntil([&] { return first->IsShowNotice(); }, 5));
  EXPECT_FALSE(Input::Click(first->gameObject()));
  EXPECT_FALSE(first->IsChecked());
  ASSERT_TRUE(Input::Click(panel->mFocusButton->gameObject()));
  EXPECT_TRUE(first->IsChecked());
  Application::Step(2);
  EXPECT_FALSE(PanelManager::IsPanelShowing("GuidePanel"));

  // The player plays the round out; the finish tip closes it.
  ASSERT_TRUE(Application::RunUntil([&] {
    TapCalledTiles(Board(1));
    return ShownGuide() != nullptr;
  }, 120));
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ShowFinishFirstBingoGameTip);
  EXPECT_FALSE(ShownGuide()->mClickFXRoot->activeSelf()) << "no hand on the finish tip";
  EXPECT_EQ(SaveManager::GetGameGuideStep(), GuideStep::Step_NewbieGuideCompleted);
  Application::Step(2);  // a player's tap comes frames later; the round sees the tip first
  ASSERT_TRUE(Input::Click(ShownGuide()->mClickButton->gameObject()));

  ASSERT_TRUE(Application::RunUntil([] { return PanelManager::IsPanelShowing("PraisePanel"); }, 10));
  EXPECT_FALSE(PanelManager::IsPanelShowing("GamePanel"));
  EXPECT_EQ(SaveManager::GetGameGuideStep(), GuideStep::Step_BackHomeGuide);
  EXPECT_TRUE(NoFlagStored()) << "steps 1 and 5 store no flag";
  Application::Step(2);
  EXPECT_FALSE(guide->IsStartSequenceRunning());
}

TEST_F(GuideTest, AFinishTipTappedAwayInTheFrameItOpensStillLeadsHome) {
  StartGuide();
  GameHelper::SetBingoBoardCount(1);
  PanelManager::ShowPanel("GamePanel");
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::IsPause(); }, 10));
  GameHelper::SetGameOver(true);  // the tutorial card is finished
  // A bot taps the finish tip away as soon as it is up.
  bool tapped = false;
  ASSERT_TRUE(Application::RunUntil([&] {
    GuidePanel* shown = ShownGuide();
    if (shown && GuidePanel::guideStep() == GuideStep::Step_ShowFinishFirstBingoGameTip)
      tapped = Input::Click(shown->mClickButton->gameObject()) || tapped;
    return !PanelManager::IsPanelShowing("GamePanel");
  }, 10));
  EXPECT_TRUE(tapped);
  ASSERT_TRUE(Application::RunUntil([] { return PanelManager::IsPanelShowing("PraisePanel"); }, 5));
  EXPECT_EQ(SaveManager::GetGameGuideStep(), GuideStep::Step_BackHomeGuide);
}

TEST_F(GuideTest, FinishedRoundButNotHomeGetsTheRatingRequestOnceAtTheNextStart) {
  SaveManager::UpdateGameGuideStep(GuideStep::Step_NewbieGuideCompleted);
  SaveManager::UpdateItem<int>(RewardType::Gold, 999);
  StartGuide();
  RunFor(1.9);
  EXPECT_FALSE(PanelManager::IsPanelShowing("PraisePanel"));
  ASSERT_TRUE(Application::RunUntil([] { return PanelManager::IsPanelShowing("PraisePanel"); }, 1));
  EXPECT_EQ(SaveManager::GetGameGuideStep(), GuideStep::Step_BackHomeGuide);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), 999) << "a finished tutorial is not reset";

  PanelManager::HidePanel("PraisePanel");
  Application::Step(2);
  GuideManager::Instance()->UpdateGuide();  // a later start
  RunFor(4);
  EXPECT_FALSE(PanelManager::IsPanelShowing("PraisePanel"));
}
