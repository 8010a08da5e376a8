// Whole rounds played headless through the pointer path: from the home screen's play to the
// settlement, the replay panel and back.
#include <gtest/gtest.h>

#include "ads_analytics/MaxManager.h"
#include "bingo/AddCardPanel.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/RePlayPanel.h"
#include "bingo/RoundFixture.h"
#include "bingo/RoundTickets.h"
#include "core/Extension.h"
#include "widgets/RollNum.h"
#include "platform/ui/Input.h"

using namespace BINGO;
using Platform::Application;

namespace {

// The bot's frame: taps every called, undaubed tile of the cards in view, and the pair
// switch now and then in a 4-card round.
int TapCalledTiles() {
  int taps = 0;
  GameHelper* hub = GameHelper::Instance();
  // The bot may be called on frames with no live round. A null or disabled hub then counts as zero
  // taps, so callers can use this directly inside a RunUntil condition.
  if (!hub || !hub->isActiveAndEnabled()) return 0;
  for (int card = 1; card <= 4; ++card) {
    BingoBoard* board = hub->mBingoBoardsCtrl->GetBoard(card);
    // All four card numbers are asked for whatever the round's size. A board that is missing, or
    // hidden because its pair is out of view, is passed over.
    if (!board || !board->gameObject()->activeInHierarchy()) continue;
    for (int i = 0; i < 25; ++i) {
      BingoTile* tile = board->GetTile(i);
      // The checks run left to right, so a click is sent only to a tile that is noticed and not
      // yet daubed. A tap counts only when Click reports success.
      if (tile->IsShowNotice() && !tile->IsChecked() && Platform::Input::Click(tile->gameObject())) ++taps;
    }
  }
  return taps;
}

// Showing is tested first, so a panel that exists but is hidden also gives null. Callers can
// therefore wait for a panel by comparing with nullptr.
Panel* Showing(const char* name) { return PanelManager::IsPanelShowing(name) ? PanelManager::GetPanel(name) : nullptr; }

}  // namespace

TEST_F(RoundTest, OneCardRoundByClicksToTheSettlementAndHome) {
  FinishTutorial();
  // The balances are read before play starts, because the ticket price and the rewards change the
  // same saved items. The later checks compare differences, not absolute amounts.
  const int tickets = RoundTickets::Tickets();
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  const int gold = SaveManager::GetItem<int>(RewardType::Gold);
  ASSERT_TRUE(RoundTickets::PlayFromHome(1));
  EXPECT_LT(RoundTickets::Tickets(), tickets);
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::IsPause(); }, 10));
  Balls().mSpeedUpTimes = 3;
  int taps = 0;
  // The condition is also the player: each evaluation taps the called tiles before it looks for
  // the settlement. Without these taps no tile would be daubed and no reward earned.
  ASSERT_TRUE(Application::RunUntil([&] {
    taps += TapCalledTiles();
    return Showing("GameSettlementPanel") != nullptr;
  }, 600));
  EXPECT_TRUE(GameHelper::IsGameOver());
  EXPECT_GE(taps, 15) << "every card holds at least 15 numbers of the draw";
  // The four start rewards paid out as their tiles were daubed.
  const SettlementData gains = GameHelper::GetSettlementData();
  // The settlement record and the saved balance are two separate accounts of the same payouts, so
  // they must agree. A reward booked in only one of them fails here.
  EXPECT_EQ(gains.cashOffset, SaveManager::GetItem<int>(RewardType::Cash) - cash);
  EXPECT_EQ(gains.goldOffset, SaveManager::GetItem<int>(RewardType::Gold) - gold);
  // Only the sum must be positive, so a round that paid just cash or just gold passes too.
  EXPECT_GT(gains.cashOffset + gains.goldOffset, 0);
  auto* settlement = static_cast<GameSettlementPanel*>(PanelManager::GetPanel("GameSettlementPanel"));
  // Item 0 is the cash row and item 1 the gold row, each shown from an amount of 1 up. Gains of 5
  // cash and 0 gold would leave only the first row active.
  EXPECT_EQ(settlement->settlementItems[0]->gameObject()->activeSelf(), gains.cashOffset >= 1);
  EXPECT_EQ(settlement->settlementItems[1]->gameObject()->activeSelf(), gains.goldOffset >= 1);
  EXPECT_FALSE(settlement->mNoMoreReward->activeSelf());
  // The gains roll up to their amounts on the panel's first show.
  const std::string cashText = Extension::GetCashText(gains.cashOffset);
  const std::string goldText = Extension::GetGoldText(gains.goldOffset);
  // Both rows must read their final text at the same check. The comparison is on formatted
  // strings, since GetRollText gives the text on display and not a number.
  EXPECT_TRUE(Application::RunUntil([&] {
    return settlement->settlementItems[0]->mCount->GetRollText() == cashText &&
           settlement->settlementItems[1]->mCount->GetRollText() == goldText;
  }, 3)) << settlement->settlementItems[0]->mCount->GetRollText() << " " << settlement->settlementItems[1]->mCount->GetRollText();
  ASSERT_TRUE(Platform::Input::Click(settlement->mNextButton->gameObject()));
  ASSERT_TRUE(Application::RunUntil([] { return Showing("RePlayPanel") != nullptr; }, 5));
  auto* replay = static_cast<RePlayPanel*>(PanelManager::GetPanel("RePlayPanel"));
  // The replay panel opens with the card count just played. At 27 tickets a card, one card costs
  // 27, two cost 54 and four cost 108.
  EXPECT_EQ(replay->m_UseCardText->text, "-27 Tickets");
  ASSERT_TRUE(Platform::Input::Click(replay->mCloseButton->gameObject()));
  // Closing the replay panel instead of playing again also leaves the game panel, and the
  // game-over state stays set.
  ASSERT_TRUE(Application::RunUntil([] { return !PanelManager::IsPanelShowing("GamePanel"); }, 5));
  EXPECT_TRUE(GameHelper::IsGameOver());
}

TEST_F(RoundTest, ReplayStartedWhileTheOldEndSequenceWaits) {
  FinishTutorial();
  ASSERT_TRUE(RoundTickets::PlayFromHome(4));
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::IsPause(); }, 10));
  EXPECT_TRUE(GameHelper::Instance()->mBingoBoardsCtrl->mBoardSwitchObj->activeSelf());
  // Ending the round by hand, with no tile tapped, leaves no gains. That is why the settlement
  // below shows its no-reward notice.
  GameHelper::SetGameOver(true);  // the balls ran out
  ASSERT_TRUE(Application::RunUntil([] { return Showing("GameSettlementPanel") != nullptr; }, 10));
  auto* settlement = static_cast<GameSettlementPanel*>(PanelManager::GetPanel("GameSettlementPanel"));
  EXPECT_TRUE(settlement->mNoMoreReward->activeSelf());
  ASSERT_TRUE(Platform::Input::Click(settlement->mNextButton->gameObject()));
  ASSERT_TRUE(Application::RunUntil([] { return Showing("RePlayPanel") != nullptr; }, 5));
  // Both baselines are read after the first round was paid for and counted, so the later
  // differences belong to the replay alone.
  const int games = SaveManager::BingoGameTimes();
  const int tickets = RoundTickets::Tickets();
  auto* replay = static_cast<RePlayPanel*>(PanelManager::GetPanel("RePlayPanel"));
  // The four cards just played are chosen again, with their price on show.
  EXPECT_EQ(replay->m_UseCardText->text, "-108 Tickets");
  // The list runs by choice, not by card count: index 1 is the two-card choice and index 2 the
  // four-card one.
  EXPECT_TRUE(replay->m_ChooseCardList[2]->Find("choose")->activeSelf());
  ASSERT_TRUE(Platform::Input::Click(replay->m_2_Card_Button->gameObject()));
  EXPECT_EQ(replay->m_UseCardText->text, "-54 Tickets");
  EXPECT_TRUE(replay->m_ChooseCardList[1]->Find("choose")->activeSelf());
  EXPECT_FALSE(replay->m_ChooseCardList[0]->Find("choose")->activeSelf());
  ASSERT_TRUE(Platform::Input::Click(replay->mPlayButton->gameObject()));
  // No frame has run since the click, so the price must be taken within the click itself.
  EXPECT_EQ(tickets - RoundTickets::Tickets(), 54);
  // Three seconds give the first round's end sequence time to carry on beside the new round, where
  // it could still close the panel or end the game.
  Application::RunFor(3);
  // The old sequence only sent its stage end; the player stays in the new round.
  EXPECT_TRUE(PanelManager::IsPanelShowing("GamePanel"));
  EXPECT_FALSE(GameHelper::IsGameOver());
  EXPECT_FALSE(GameHelper::Instance()->IsGameOverSequenceRunning());
  EXPECT_EQ(SaveManager::BingoGameTimes(), games + 1);
  EXPECT_EQ(GameHelper::BingoBoardCount(), 2);
  EXPECT_FALSE(GameHelper::Instance()->mBingoBoardsCtrl->mBoardSwitchObj->activeSelf());
}

TEST_F(RoundTest, FourCardPairSwitch) {
  FinishTutorial();
  StartRound(4);
  BingoBoardsCtrl& ctrl = *GameHelper::Instance()->mBingoBoardsCtrl;
  ASSERT_EQ(ctrl.mFocusBoards.size(), 2u);
  EXPECT_EQ(ctrl.mFocusBoards[0]->mBoardIndex, 1);
  EXPECT_TRUE(ctrl.IsFirstPairInView());
  ASSERT_TRUE(Platform::Input::Click(ctrl.mSwitchButton->gameObject()));
  // The switch moves the boards over time, so their positions are compared only after it has had
  // 0.3 seconds to settle.
  Application::RunFor(0.3);
  EXPECT_EQ(ctrl.mFocusBoards[0]->mBoardIndex, 3);
  // Board 3 must land in the first slot of the four-card layout, the place board 1 held before.
  EXPECT_NEAR(ctrl.GetBoard(3)->transform().position().x, ctrl.m4Trans[0]->transform().position().x, 0.01);
  ASSERT_TRUE(Platform::Input::Click(ctrl.mSwitchButton->gameObject()));
  Application::RunFor(0.3);
  EXPECT_TRUE(ctrl.IsFirstPairInView());
  EXPECT_EQ(ctrl.mFocusBoards[1]->mBoardIndex, 2);
}

TEST_F(RoundTest, TutorialRoundEndsAtGuideStepTwentyWithoutSettlement) {
  // This test leaves out FinishTutorial, so the save is still at the newbie step. The fixed card
  // and the missing settlement depend on that.
  ASSERT_EQ(SaveManager::GetGameGuideStep(), GuideStep::Step_NewbieGuide);
  StartRound(1);
  BingoBoard& board = Board(1);
  EXPECT_EQ(std::vector<int>(board.mNums.begin(), board.mNums.begin() + 5), (std::vector<int>{8, 22, 41, 56, 67}));
  // Tiles 0 and 24 are opposite corners of the 5x5 card. Both lie on the diagonal 0, 6, 12, 18, 24
  // as well as in the four corners.
  EXPECT_EQ(board.GetTile(0)->TileRewardType(), BingoExtraRewardType::RandomReward_Cash);
  EXPECT_EQ(board.GetTile(24)->TileRewardType(), BingoExtraRewardType::RandomReward_Gold);
  ASSERT_TRUE(Application::RunUntil([] {
    TapCalledTiles();
    return GameHelper::IsGameOver();
  }, 300));
  EXPECT_EQ(board.BingoCount(), 2) << "diagonal and corners finish the tutorial card";
  EXPECT_EQ(GameHelper::Instance()->mBingoScoreBoard->Score(), 0);
  ASSERT_TRUE(Application::RunUntil([] { return !PanelManager::IsPanelShowing("GamePanel"); }, 5));
  EXPECT_EQ(SaveManager::GetGameGuideStep(), GuideStep::Step_NewbieGuideCompleted);
  // GetPanel is stricter than IsPanelShowing here: the settlement must not exist at all, not
  // merely be hidden.
  EXPECT_EQ(PanelManager::GetPanel("GameSettlementPanel"), nullptr);
}

TEST_F(RoundTest, AddTicketsOnlyWhenTheAdCompletes) {
  std::function<void()> completeAd;
  std::string placement;
  // The hook keeps the callback instead of calling it, so the test decides when the ad completes.
  // It holds references to the two locals above and is valid only while they live.
  MaxManager::SetTestVideo([&](const std::string& p, std::function<void()> completed) {
    placement = p;
    completeAd = std::move(completed);
  });
  // UpdateItem adds a signed amount, so subtracting the whole balance brings it to exactly zero.
  SaveManager::UpdateItem<int>(RewardType::BingoCard, -RoundTickets::Tickets());
  // Without tickets the play is refused, and the add-card panel opens in its place.
  ASSERT_FALSE(RoundTickets::PlayFromHome(1));
  auto* panel = static_cast<AddCardPanel*>(Showing("AddCardPanel"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->rewardCount, ConfigManager::RewardConfig().GetBingoCardReward());
  EXPECT_EQ(panel->txt_Count->text, "+" + std::to_string(panel->rewardCount));
  ASSERT_TRUE(Platform::Input::Click(panel->btn_ClaimAD->gameObject()));
  EXPECT_NE(placement.find("添加BINGO卡120"), std::string::npos);
  EXPECT_EQ(RoundTickets::Tickets(), 0) << "nothing before the ad completes";
  // Calling an empty std::function throws, so the click must have handed over a callback first.
  ASSERT_TRUE(completeAd);
  completeAd();
  EXPECT_EQ(RoundTickets::Tickets(), panel->rewardCount);
  Application::Step(2);
  EXPECT_FALSE(PanelManager::IsPanelShowing("AddCardPanel"));
}

TEST_F(RoundTest, ReplayCardStackPlaysTheCountPair) {
  FinishTutorial();
  PanelManager::ShowPanel("RePlayPanel");
  auto* replay = static_cast<RePlayPanel*>(PanelManager::GetPanel("RePlayPanel"));
  Application::Step(2);
  ASSERT_TRUE(Platform::Input::Click(replay->m_4_Card_Button->gameObject()));
  // The state name is the old card count followed by the new one: "14" goes from one card to four,
  // and "42" below from four to two.
  EXPECT_EQ(replay->m_CardsAnimator->GetCurrentStateName(), "14");
  ASSERT_TRUE(Platform::Input::Click(replay->m_2_Card_Button->gameObject()));
  EXPECT_EQ(replay->m_CardsAnimator->GetCurrentStateName(), "14") << "waits for the running transition";
  Application::RunFor(0.8);
  EXPECT_EQ(replay->m_CardsAnimator->GetCurrentStateName(), "42");
  EXPECT_EQ(replay->m_UseCardText->text, "-54 Tickets");
}
