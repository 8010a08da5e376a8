// The scratch-card screen on the shipped template, scratched with finger drags: the card
// completes once, the reward pop-up's close uses one card up claimed or not, the next card is
// dealt, and a round paused for the screen goes on when it closes.
#include <gtest/gtest.h>

#include "RoundPlayFixture.h"
#include "bingo/GamePanel.h"
#include "minigames/ScratchItem.h"
#include "minigames/ScratchPanel.h"
#include "platform/system/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/Text.h"

using namespace BINGO;
using Platform::Application;

// Drives the scratch screen through real drags and clicks, or through onProgress where a test
// needs an exact percentage. Tests set the stock first, then open the panel, since the panel shows
// a card or the lock by what is in stock. Stock is counted in hundredths of a card, so 100 is one
// playable card. The fixture also records error lines and counts how often the reward pop-up is
// shown, which tells a single completion from a repeated one.
class ScratchTest : public RoundPlayTest {
 protected:
  void SetUp() override {
    RoundPlayTest::SetUp();
    PanelManager::SubscribePanelEvent(onPanel);
    Platform::Log::AddSink([this](Platform::Log::Level level, const std::string& line) {
      if (level == Platform::Log::Level::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture does; a later log line
    // would otherwise write into a destroyed vector.
    Platform::Log::ClearSinks();
    RoundPlayTest::TearDown();
  }
  static void SetCards(int hundredths) {
    // UpdateItem adds to the stock, so the difference is passed: going from 99 to 100 adds 1.
    SaveManager::UpdateItem<int>(RewardType::ScratchCard, hundredths - ScratchPanel::ScratchCard());
  }
  ScratchPanel* Open() {
    PanelManager::ShowPanel("ScratchPanel");
    Application::Step();
    return Showing<ScratchPanel>("ScratchPanel");
  }
  // Finger strokes across the cover, top to bottom, until the card completes.
  static bool ScratchToTheEnd(ScratchPanel& panel) {
    Platform::ScratchSurface& cover = *panel.mScratchSurface;
    const auto corners = cover.transform().GetWorldCorners();
    const Platform::Vector2 lo = corners[0], hi = corners[2];
    // Each stroke runs through the middle of one tenth of the height, the first 5 % below the top
    // edge. The loop ends with the completion, so no further stroke is made once the reward pop-up
    // is due.
    for (int row = 0; row < 10 && !panel.IsEndScratch(); ++row) {
      const float y = hi.y - (hi.y - lo.y) * (row + 0.5f) / 10;
      Platform::Input::Drag({lo.x + 10, y}, {hi.x - 10, y}, 12);
      Application::Step();
    }
    return panel.IsEndScratch();
  }
  RewardItemPanel* RewardPopUp() { return Showing<RewardItemPanel>("RewardItemPanel"); }
  std::string Texts(const ScratchPanel& panel) const {
    return panel.mCardCountText->text + " " + panel.mProgressText->text;
  }

  int rewardShows = 0;
  std::vector<std::string> errors;
  PanelSystemEventHandler onPanel{[this](Panel*, const PanelEventArgs& args) {
    if (args.panelState == PanelState::Show && args.panelName == "RewardItemPanel") ++rewardShows;
  }};
};

TEST_F(ScratchTest, ProgressRoundsHalvesToEvenAndTheCardCompletesOnceAtEighty) {
  // 12.5 goes down to 12 and 37.5 up to 38, each to its even neighbour. Plain rounding up would
  // give 13 for the first.
  const std::pair<float, int> cases[] = {{0.795f, 80}, {0.794f, 79}, {0.125f, 12}, {0.375f, 38}, {0, 0}, {1, 100}};
  for (auto [fraction, percent] : cases) EXPECT_EQ(ScratchPanel::ProgressPercent(fraction), percent) << fraction;

  SetCards(300);
  ScratchPanel* panel = Open();
  ASSERT_TRUE(panel && panel->HasCard());
  // Reported by hand, because a drag could not stop exactly between 79 and 80 percent.
  panel->mScratchSurface->onProgress.Invoke(0.794f);
  EXPECT_FALSE(panel->IsEndScratch());
  EXPECT_EQ(rewardShows, 0);
  panel->mScratchSurface->onProgress.Invoke(0.795f);
  EXPECT_TRUE(panel->IsEndScratch());
  EXPECT_FLOAT_EQ(panel->mScratchSurface->erasedFraction(), 1) << "everything is revealed";
  // Both calls report progress on a card that is already complete; a second completion would show
  // the pop-up again and could use a second card.
  panel->mScratchSurface->onProgress.Invoke(0.9f);
  panel->mScratchSurface->RefreshProgress();
  Application::Step();
  EXPECT_EQ(rewardShows, 1) << "reveal-all, its refresh and later reports complete nothing more";
  EXPECT_EQ(RewardItemPanel::rewardType, panel->curRewardTuple().first);
  EXPECT_FLOAT_EQ(RewardItemPanel::rewardCount, static_cast<float>(panel->curRewardTuple().second));
  EXPECT_EQ(RewardItemPanel::ad, ScratchPanel::kClaimAd);

  RunFor(2.5);
  ASSERT_TRUE(Click(RewardPopUp()->mNoThanksButton));
  RunFor(1);
  EXPECT_EQ(ScratchPanel::ScratchCard(), 200) << "one card, however often it reported 80 %";
  // The count starts at 1, so 2 means one card was played.
  EXPECT_EQ(SaveManager::ScratchTime(), 2);
}

TEST_F(ScratchTest, DecliningStillUsesTheCardAndTheNextOneIsDealt) {
  SetCards(250);
  ScratchPanel* panel = Open();
  ASSERT_TRUE(panel);
  // 250 hundredths are two whole cards and 50 of the 100 needed for the next, which fills half of
  // the bar.
  EXPECT_EQ(Texts(*panel), "2 50/100");
  EXPECT_FLOAT_EQ(panel->mProgressFill->fillAmount, 0.5f);
  EXPECT_FALSE(panel->mLock->activeSelf());
  // The cells are the dealt card; its prize is the sum of the winning kind's cells.
  int sum = 0, winners = 0;
  for (auto& item : panel->items) {
    ASSERT_TRUE(item);
    EXPECT_EQ(item->m_CountText->text, ScratchItem::CountText(item->data));
    // Cells of the other kinds are fillers and stay out of the sum; the number of matching cells
    // is checked below.
    if (item->data.rewardType == panel->curRewardTuple().first) sum += item->data.rewardCount, ++winners;
  }
  EXPECT_EQ(panel->curRewardTuple().first, RewardType::Cash) << "a new player's first card";
  EXPECT_EQ(sum, panel->curRewardTuple().second);
  EXPECT_TRUE(winners == 5 || winners == 6) << winners;

  ASSERT_TRUE(ScratchToTheEnd(*panel));
  ASSERT_TRUE(RewardPopUp());
  // Read while the pop-up is open and nothing has been decided yet, so any grant made on declining
  // would show as a difference.
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  RunFor(2.5);
  EXPECT_EQ(ScratchPanel::ScratchCard(), 250) << "used up only when the pop-up closes";
  ASSERT_TRUE(Click(RewardPopUp()->mNoThanksButton));
  RunFor(0.5);
  EXPECT_FALSE(RewardPopUp());
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash) << "declined: nothing granted";
  EXPECT_EQ(ScratchPanel::ScratchCard(), 150);
  EXPECT_EQ(SaveManager::ScratchTime(), 2);
  EXPECT_FALSE(panel->m_RewardObject->activeSelf()) << "no prize to show";

  Application::Step(2);
  EXPECT_EQ(panel->FlyingCopies(), 1) << "the used card flies off";
  EXPECT_EQ(Texts(*panel), "1 50/100");
  EXPECT_FALSE(panel->IsEndScratch());
  EXPECT_FLOAT_EQ(panel->mScratchSurface->erasedFraction(), 0) << "the next card is covered";
  RunFor(2.1);
  EXPECT_EQ(panel->FlyingCopies(), 0);
}

TEST_F(ScratchTest, ClaimingWaitsForTheAdThenShowsThePrizeAndDealsTheNextCard) {
  SetCards(100);
  ScratchPanel* panel = Open();
  ASSERT_TRUE(panel && ScratchToTheEnd(*panel));
  // Copied now, so that the checks after the close still refer to this card even if the panel has
  // moved on to another.
  const auto [kind, amount] = panel->curRewardTuple();
  const int before = SaveManager::GetItem<int>(kind);
  ASSERT_TRUE(Click(RewardPopUp()->mClaimButton));
  EXPECT_EQ(ads, std::vector<std::string>{"[RV]刮刮卡奖励领取"});
  RunFor(1);
  EXPECT_TRUE(RewardPopUp()) << "no grant and no card used without a completed ad";
  EXPECT_EQ(ScratchPanel::ScratchCard(), 100);
  CompleteAd();
  RunFor(0.5);
  EXPECT_EQ(SaveManager::GetItem<int>(kind), before + amount);
  EXPECT_EQ(ScratchPanel::ScratchCard(), 0);
  ASSERT_TRUE(panel->m_RewardObject->activeSelf()) << "the prize shows on the card";
  EXPECT_EQ(panel->mCount->text, Extension::GetCashText(amount));
  RunFor(2);  // 1 s shown, 0.5 s fading, gone 0.5 s later
  EXPECT_FALSE(panel->m_RewardObject->activeSelf());
  EXPECT_EQ(panel->FlyingCopies(), 1);
  EXPECT_TRUE(panel->mLock->activeSelf()) << "no whole card left";
  EXPECT_FALSE(panel->mScratchSurface->gameObject()->activeSelf());
}

TEST_F(ScratchTest, FewerThanOneCardIsLockedWithoutCoverOrHandAndOneCardShowsTheHandUntilScratched) {
  // One hundredth short of a card: the boundary for the lock. Closing the screen must leave the 99
  // as they are.
  SetCards(99);
  ScratchPanel* panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Texts(*panel), "0 99/100");
  EXPECT_TRUE(ScratchPanel::GetIsLock());
  EXPECT_TRUE(panel->mLock->activeSelf());
  EXPECT_FALSE(panel->mScratchSurface->gameObject()->activeSelf());
  RunFor(3);
  EXPECT_FALSE(panel->mHand->activeSelf());
  ASSERT_TRUE(Click(panel->mCloseButton));
  RunFor(1);
  EXPECT_FALSE(panel->IsPanelShowing());
  EXPECT_EQ(ScratchPanel::ScratchCard(), 99);

  SetCards(100);
  ASSERT_EQ(Open(), panel);
  EXPECT_FALSE(panel->mLock->activeSelf());
  // 1.9 s and then 0.2 s more fall on either side of the 2 s after which the hand appears.
  RunFor(1.9);
  EXPECT_FALSE(panel->mHand->activeSelf()) << "after 2 s";
  RunFor(0.2);
  EXPECT_TRUE(panel->mHand->activeSelf());
  const auto corners = panel->mScratchSurface->transform().GetWorldCorners();
  Platform::Input::Drag(corners[0] + Platform::Vector2{50, 50}, corners[2] - Platform::Vector2{50, 50});
  EXPECT_FALSE(panel->mHand->activeSelf());
}

TEST_F(ScratchTest, ACardThatCannotBeDealtIsNotPlayedAndNotUsedUp) {
  // With no reward rows there is nothing to deal, although two cards are in stock. The screen then
  // has to look locked and still be closable.
  ConfigManager::ScratchConfig().scratchRewardConfigDatas.clear();
  SetCards(200);
  ScratchPanel* panel = Open();
  ASSERT_TRUE(panel) << "the screen still opens";
  EXPECT_FALSE(panel->HasCard());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[ScratchPanel]no card can be dealt"), std::string::npos) << errors[0];
  EXPECT_TRUE(panel->mLock->activeSelf());
  EXPECT_FALSE(panel->mScratchSurface->gameObject()->activeSelf());
  // Even a full report must not open a reward pop-up here, as there is no prize behind the cover
  // to hand over.
  panel->mScratchSurface->onProgress.Invoke(1);
  Application::Step();
  EXPECT_EQ(rewardShows, 0);
  ASSERT_TRUE(Click(panel->mCloseButton));
  RunFor(1);
  EXPECT_EQ(ScratchPanel::ScratchCard(), 200);
  EXPECT_EQ(SaveManager::ScratchTime(), 1);
}

TEST_F(ScratchTest, TheStockNeverGoesBelowZero) {
  SetCards(40);
  // 40 - 100 would be -60; the stock stops at 0.
  ScratchPanel::UpdateScratchCard(-100);
  EXPECT_EQ(ScratchPanel::ScratchCard(), 0);
}

TEST_F(ScratchTest, ARoundPausedForTheScreenGoesOnWhenItCloses) {
  SaveManager::UpdateGameGuideStep(GuideStep::Step_NewbieGuideCompleted);
  SetCards(100);
  GameHelper::SetBingoBoardCount(1);
  ASSERT_TRUE(PanelManager::ShowPanel("GamePanel"));
  // Waits for a called ball and a running draw, so that the pause seen after the click comes from
  // opening the scratch screen.
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::shownNums().empty() && !GameHelper::IsPause(); }, 30));
  auto* game = Showing<GamePanel>("GamePanel");
  ASSERT_TRUE(game && Click(game->mScratchCardButton));
  auto* panel = Showing<ScratchPanel>("ScratchPanel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(GameHelper::IsPause());
  // The count is the reference for both halves: equal after 10 s of scratching, larger after 10 s
  // of resumed play.
  const size_t called = GameHelper::shownNums().size();
  RunFor(10);
  EXPECT_EQ(GameHelper::shownNums().size(), called) << "no ball while scratching";

  ASSERT_TRUE(Click(panel->mCloseButton));
  ASSERT_TRUE(Application::RunUntil([panel] { return !panel->IsPanelShowing(); }, 2));
  EXPECT_FALSE(GameHelper::IsPause()) << "at once, not on the next look of the round's pause watcher";
  RunFor(10);
  EXPECT_GT(GameHelper::shownNums().size(), called);
}
