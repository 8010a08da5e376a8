// The round on the game screen, headless: start, calling, daubing, lines, locking, the end
// check and the end of a round, through the pointer path where a player would tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "basics/AccessibilityOptions.h"
#include "bingo/RoundFixture.h"
#include "bingo/RoundTickets.h"
#include "bingo/TileRewards.h"
#include "platform/engine/Time.h"
#include "platform/ui/Input.h"

using namespace BINGO;
using Platform::Application;

// Drives whole rounds in simulated time and checks the state they leave behind. A test usually
// starts a round, arranges a card with the fixture's helpers, makes the deciding daub by a click
// or by SetChecked, and runs the clock past the bingo display before it looks at locks, scores and
// the end of the game. Hooks in RoundLinks stand in for other screens and record what the round
// asks of them. Simulated time moves only through Step, RunFor and RunUntil, so the order of these
// calls decides what has happened by each check.
TEST_F(RoundTest, StartDealsTheCardsAndCallsAfterTheBanner) {
  FinishTutorial();
  const int games = SaveManager::BingoGameTimes();
  StartRound(2);
  EXPECT_EQ(SaveManager::BingoGameTimes(), games + 1);
  EXPECT_FALSE(GameHelper::IsGameOver());
  EXPECT_TRUE(GameHelper::IsContinueGameAvailable());
  for (int card : {1, 2}) {
    BingoBoard& board = Board(card);
    EXPECT_TRUE(board.gameObject()->activeSelf());
    EXPECT_TRUE(board.GetTile(kCentreTile)->IsChecked());
    int rewards = 0;
    // The comparison adds 1 for a tile with a reward and 0 for one without.
    for (int i = 0; i < 25; ++i) rewards += board.GetTile(i)->TileRewardType() != BingoExtraRewardType::Null;
    EXPECT_EQ(rewards, 4);
  }
  EXPECT_FALSE(Board(3).gameObject()->activeSelf());
  // Both cards are made from one draw, yet they must not hold the same numbers.
  EXPECT_NE(Board(1).mNums, Board(2).mNums);
  ASSERT_TRUE(Application::RunUntil([] { return Balls().draw.mShownNums.size() == 2; }, 10));
  // The first call is the last number of the draw.
  EXPECT_EQ(Balls().draw.mShownNums[0], Balls().draw.mSelectedNums.back());
}

TEST_F(RoundTest, NoBallIsCalledUnderTheStartBanner) {
  FinishTutorial();
  // StartRound would wait the banner out, so the screen is opened by hand here.
  GameHelper::SetBingoBoardCount(1);
  BINGO::PanelManager::ShowPanel("GamePanel");
  GamePanel& game = *GameHelper::Instance()->mGamePanel;
  ASSERT_TRUE(Application::RunUntil([&] { return game.IsShowGameTip(); }, 5));
  // A pop-up that closes under the banner lets the pause watcher unpause the round early.
  while (game.IsShowGameTip()) {
    GameHelper::SetPause(false);
    Application::Step(1);
    EXPECT_TRUE(Balls().draw.mShownNums.empty()) << "a ball called behind \"READY GO!\"";
  }
  // Calling must begin once the banner is gone; otherwise the loop above would also pass for a
  // round that calls nothing.
  EXPECT_TRUE(Application::RunUntil([] { return !Balls().draw.mShownNums.empty(); }, 5));
}

namespace {

// Runs until the calling sequence has called `n` balls in all.
bool RunUntilCalls(size_t n, double seconds = 60) {
  // Compares with >= so that overshooting the count still ends the wait. Numbers added with the
  // fixture's Call are in the same list and count too.
  return Application::RunUntil([n] { return RoundTest::Balls().draw.mShownNums.size() >= n; }, seconds);
}

}  // namespace

TEST_F(RoundTest, CornerTapCompletesThreeLinesAtOnce) {
  FinishTutorial();
  std::vector<int> slots;
  // Set before the round starts so that no report is missed. The later check for exactly {3} means
  // one report of three lines, not three reports of one.
  RoundLinks::SetSlotsBingoCount = [&slots](int lines) { slots.push_back(lines); };
  StartRound(1);
  BingoBoard& board = Board(1);
  ClearRewards(board);
  // Row 0, column 0 and the corners all wait for tile 0; its diagonal does not.
  Premark(board, {1, 2, 3, 4, 5, 10, 15, 20, 24});
  BingoTile& corner = *board.GetTile(0);
  Call(corner);
  ASSERT_TRUE(Platform::Input::Click(corner.gameObject()));
  EXPECT_TRUE(corner.IsChecked());
  // Row 0 had 1 to 4, column 0 had 5, 10, 15 and 20, and the corners had 4, 20 and 24. The
  // diagonal through tile 0 still lacks 6 and 18, so the count stays at 3.
  EXPECT_EQ(board.BingoCount(), 3);
  EXPECT_EQ(GameHelper::Instance()->mBingoScoreBoard->Score(), 2);  // the daub and the lines
  EXPECT_TRUE(GameHelper::IsPause());                                // the bingo display
  // 1.6 seconds falls inside the bingo display; the 6 seconds run further down outlast it.
  Application::RunFor(1.6);
  EXPECT_TRUE(board.IsBoardLocked()) << "locked with its bingo face during the display";
  EXPECT_TRUE(board.mShowBingo->activeSelf());
  Application::RunFor(6);
  EXPECT_EQ(slots, std::vector<int>{3});
  EXPECT_FALSE(board.IsBoardLocked()) << "three lines leave the card in play";
}

TEST_F(RoundTest, ALineBurstsConfettiUnlessMotionIsReduced) {
  FinishTutorial();
  for (bool reduced : {false, true}) {
    // Set before the round starts, so the whole round runs under the one setting.
    AccessibilityOptions::Set(AccessibilityOption::ReducedMotion, reduced);
    StartRound(1);
    BingoBoard& board = Board(1);
    ClearRewards(board);
    Premark(board, {0, 1, 2, 3});
    BingoTile& last = *board.GetTile(4);
    Call(last);
    ASSERT_TRUE(Platform::Input::Click(last.gameObject()));
    // The burst is checked once the bingo face is up, with two more frames for particles to
    // appear.
    ASSERT_TRUE(Application::RunUntil([&] { return board.mShowBingo->activeSelf(); }, 3));
    Application::Step(2);
    // One comparison covers both passes: particles are expected with full motion and none with
    // reduced motion.
    EXPECT_EQ(board.mBingoFX->particleCount() > 0, !reduced) << (reduced ? "reduced motion" : "full motion");
    // Lets the display run out before the screen is hidden, so the next pass begins with a new
    // round.
    Application::RunFor(8);
    BINGO::PanelManager::HidePanel("GamePanel");
    Application::RunFor(1);
  }
  // Put back so that the setting does not carry over into later tests.
  AccessibilityOptions::Set(AccessibilityOption::ReducedMotion, false);
}

TEST_F(RoundTest, TapsThatDoNothing) {
  FinishTutorial();
  StartRound(1);
  BingoBoard& board = Board(1);
  ClearRewards(board);
  BingoTile& tile = *board.GetTile(7);
  // Not called yet: a wrong tap costs nothing.
  Balls().draw.mShownNums.erase(std::remove(Balls().draw.mShownNums.begin(), Balls().draw.mShownNums.end(), tile.mTileNum),
                                Balls().draw.mShownNums.end());
  // The number was struck from the called list first, in case the draw had already reached it. The
  // click's own result is not checked, only that the tile stays undaubed.
  Platform::Input::Click(tile.gameObject());
  EXPECT_FALSE(tile.IsChecked());
  // Called, but paused.
  Call(tile);
  GameHelper::SetPause(true);
  Platform::Input::Click(tile.gameObject());
  EXPECT_FALSE(tile.IsChecked());
  GameHelper::SetPause(false);
  ASSERT_TRUE(Platform::Input::Click(tile.gameObject()));
  EXPECT_TRUE(tile.IsChecked());
  // One point for the one daub that counted; the two refused taps added nothing.
  EXPECT_EQ(GameHelper::Instance()->mBingoScoreBoard->Score(), 1);
}

TEST_F(RoundTest, CardFinishesAtFourLinesOrTwoInTheTutorial) {
  struct Case {
    bool tutorial;
    std::initializer_list<int> marked;  // then tile 0 is daubed
    int lines;
    bool finished;
  };
  const Case cases[] = {
      {false, {1, 2, 3, 4, 5, 10, 15, 20, 24}, 3, false},
      {false, {1, 2, 3, 4, 5, 10, 15, 20, 24, 6, 18}, 4, true},
      {true, {1, 2, 3, 4, 5, 10, 15, 20}, 2, true},
      {true, {1, 2, 3, 4}, 1, false},
  };
  for (const Case& c : cases) {
    // The guide step decides whether the round is a tutorial, so it is set before StartRound. It
    // moves the finishing mark from four lines to two.
    SaveManager::UpdateGameGuideStep(c.tutorial ? GuideStep::Step_NewbieGuide : GuideStep::Step_NewbieGuideCompleted);
    // The screen of the previous case is closed and a frame run, so that StartRound opens a new
    // round instead of meeting the old one.
    if (PanelManager::IsPanelShowing("GamePanel")) PanelManager::HidePanel("GamePanel");
    Application::Step();
    StartRound(1);
    BingoBoard& board = Board(1);
    // In the second case 6 and 18 join the free centre and 24, so tile 0 also closes its diagonal
    // and makes four lines. In the third case 24 is absent, so the corners and the diagonal stay
    // open and two lines remain.
    Premark(board, c.marked);
    // Daubs directly, without a tap or a called number. The last flag is false so that the lines
    // through tile 0 are counted.
    board.GetTile(0)->SetChecked(true, true, false);
    EXPECT_EQ(board.BingoCount(), c.lines);
    // Locking and the end check come with the bingo display, so it must run out first.
    Application::RunFor(6);
    EXPECT_EQ(board.IsBoardLocked(), c.finished) << c.lines << " lines, tutorial " << c.tutorial;
    EXPECT_EQ(board.mShowFinish->activeSelf(), c.finished);
    // A card finished outside the tutorial loses the rewards left on its tiles.
    if (c.finished && !c.tutorial) {
      for (int i = 0; i < 25; ++i) EXPECT_EQ(board.GetTile(i)->TileRewardType(), BingoExtraRewardType::Null);
    }
    // One card, finished: the round is over.
    EXPECT_EQ(GameHelper::IsGameOver(), c.finished);
  }
}

TEST_F(RoundTest, EndWaitsForACardStillInItsDisplay) {
  FinishTutorial();
  StartRound(2);
  BingoBoard& first = Board(1);
  BingoBoard& second = Board(2);
  Premark(first, {1, 2, 3, 4, 5, 10, 15, 20, 24, 6, 18});
  first.GetTile(0)->SetChecked(true, true, false);  // four lines
  // The head start makes the two displays end at different times, which opens the gap checked
  // below.
  Application::RunFor(0.5);
  Premark(second, {1, 2, 3, 4, 5, 10, 15, 20, 24, 6, 18});
  second.GetTile(0)->SetChecked(true, true, false);
  // The first display ends while the second still runs: not over yet.
  ASSERT_TRUE(Application::RunUntil([&] { return !first.IsShowingBingo(); }, 10));
  // The first card is finished and locked, but the round may not end while another card still
  // shows its bingo.
  EXPECT_TRUE(first.IsBoardLocked());
  EXPECT_TRUE(second.IsShowingBingo());
  EXPECT_FALSE(GameHelper::IsGameOver());
  ASSERT_TRUE(Application::RunUntil([&] { return !second.IsShowingBingo(); }, 10));
  EXPECT_TRUE(GameHelper::IsGameOver());
}

TEST_F(RoundTest, SpeedThreeAndPauseTimeTheBall) {
  FinishTutorial();
  StartRound(1);
  BallsCtrl& balls = Balls();
  const float duration = balls.mBallShownDuration;
  // Two presses go from X1 by X2 to X3. The third press, at the end of the test, wraps back to X1.
  for (int press = 0; press < 2; ++press) ASSERT_TRUE(Platform::Input::Click(balls.mSpeedUpButton->gameObject()));
  EXPECT_EQ(balls.mSpeedUpTimes, 3);
  EXPECT_EQ(balls.mSpeed->text, "X3");
  // Timing starts at the second call, so the wait before the first ball stays out of it and the
  // whole interval runs at triple speed. The 0.05 second allowance covers calls landing on frame
  // boundaries.
  ASSERT_TRUE(RunUntilCalls(2));
  const double start = Platform::Time::time;
  ASSERT_TRUE(RunUntilCalls(3));
  EXPECT_NEAR(Platform::Time::time - start, duration / 3, 0.05);
  // Paused, the countdown stands still.
  Application::RunFor(0.2);
  GameHelper::SetPause(true);
  Application::Step(1);  // a frame already under way still counts
  const float progress = balls.CurrentBallDisplayProgress();
  // Two seconds of pause must leave both the countdown and the number of called balls as they
  // were.
  Application::RunFor(2);
  EXPECT_EQ(balls.CurrentBallDisplayProgress(), progress);
  EXPECT_EQ(balls.draw.mShownNums.size(), 3u);
  GameHelper::SetPause(false);
  Platform::Input::Click(balls.mSpeedUpButton->gameObject());
  EXPECT_EQ(balls.mSpeed->text, "X1");
}

TEST_F(RoundTest, UsedUpOffersExtraBallsOnceThenEnds) {
  FinishTutorial();
  int offers = 0;
  RoundLinks::InitAddBallWheel = [&offers](RewardType type, int count) {
    EXPECT_EQ(type, RewardType::BingoBall);
    EXPECT_EQ(count, 1);
    ++offers;
  };
  StartRound(1);
  BallsCtrl& balls = Balls();
  // Set directly to shorten the run through the whole draw; the button has its own test.
  balls.mSpeedUpTimes = 3;
  // Without a half wheel panel in this build the offer counts as declined and the round ends.
  ASSERT_TRUE(Application::RunUntil([] { return GameHelper::IsGameOver(); }, 200));
  // Running out of balls asks for the wheel once. The offer is then spent, and the continue flag
  // is false at the end.
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(balls.draw.BallsLeft(), 0);
  EXPECT_EQ(balls.mBallsLeft->text, "0");
  EXPECT_FALSE(GameHelper::IsContinueGameAvailable());
}

TEST_F(RoundTest, ExtraBallsAreCalledNext) {
  FinishTutorial();
  StartRound(1);
  BallsCtrl& balls = Balls();
  balls.mSpeedUpTimes = 3;
  // Use the draw up but keep the round going, as the half wheel does while it is open.
  GameHelper::SetContinueGameAvailabe(false);
  while (!balls.draw.UsedUp()) balls.draw.CallNext();
  GameHelper::ContinueGame(3);
  // New balls go in at the front of mSelectedNums and calls move from the back towards the front.
  // The three extras are therefore called in the reverse of their stored order: extra[2],
  // extra[1], extra[0].
  const std::vector<int> extra(balls.draw.mSelectedNums.begin(), balls.draw.mSelectedNums.begin() + 3);
  // The index where the extras begin in the list of called numbers.
  const size_t called = balls.draw.mShownNums.size();
  ASSERT_TRUE(RunUntilCalls(called + 3, 20));
  EXPECT_EQ(balls.draw.mShownNums[called], extra[2]);
  EXPECT_EQ(balls.draw.mShownNums[called + 1], extra[1]);
  EXPECT_EQ(balls.draw.mShownNums[called + 2], extra[0]);
  // The continue flag was cleared above, so no further offer holds up the end once the extras are
  // gone.
  ASSERT_TRUE(Application::RunUntil([] { return GameHelper::IsGameOver(); }, 20));
}

TEST_F(RoundTest, QueueReusesBallObjects) {
  FinishTutorial();
  StartRound(1);
  Balls().mSpeedUpTimes = 3;
  ASSERT_TRUE(RunUntilCalls(15));
  const size_t slots = Balls().mBallPosTrans.size();
  // 15 calls must not create 15 objects. With 5 queue positions, for example, the pool may hold at
  // most 7.
  EXPECT_LE(Balls().mBallsPool.size(), slots + 2);
  int shown = 0;
  for (auto& b : Balls().mBallsPool) shown += b->gameObject()->activeSelf();
  // One ball more than the queue has positions may be active at the same moment.
  EXPECT_LE(shown, static_cast<int>(slots) + 1);
}

TEST_F(RoundTest, ForcedCashBoxOncePerRoundInTheFirstTwentyGames) {
  FinishTutorial();
  StartRound(1);
  // The row is chosen by current holdings, so it is read before a box is drawn.
  const auto cash3 = ConfigManager::RandomBoxConfig().GetCash3(SaveManager::Holdings());
  ASSERT_TRUE(GameHelper::CheckBoxCashReward());
  // While the flag is set, the draw is forced to this cash row and clears the flag, so the second
  // box is an ordinary one.
  const TileRewards::Box first = TileRewards::DrawBox();
  EXPECT_EQ(first.type, cash3.rewardType);
  EXPECT_GE(first.amount, cash3.rewardClamp.x);
  EXPECT_FALSE(GameHelper::CheckBoxCashReward());
  TileRewards::DrawBox();
  EXPECT_FALSE(GameHelper::CheckBoxCashReward());
  // From the 20th game on nothing is forced.
  SaveManager::UpdateBingoGameTimes(20 - SaveManager::BingoGameTimes());
  GameHelper::UpdateCheckBoxCashReward(true);
  TileRewards::DrawBox();
  // A forced draw would have cleared the flag. That it is still set shows the draw took the
  // ordinary path.
  EXPECT_TRUE(GameHelper::CheckBoxCashReward());
}

TEST_F(RoundTest, BoxTileOpensPausesAndDaubsEvenUncalled) {
  FinishTutorial();
  // Marks the box guide as already seen, so that it does not step in when the box is tapped.
  SaveManager::SetGuideShown(GuideStep::Step_ShowGameBoxGuide, true);
  std::vector<std::string> placements;
  RoundLinks::InitBoxPanel = [&](RewardType, float, const std::string& p) { placements.push_back(p); };
  int checks = 0;
  // Registered before the round so that the count covers the tap; it is expected to stay at 0.
  GameHelper::AddTileCheckEvent([&checks] { ++checks; });
  StartRound(1);
  BingoTile& tile = *Board(1).GetTile(3);
  // Turns tile 3 into a box whatever the deal put there.
  tile.GetExtraRewardBonus(BingoExtraRewardType::Box);
  EXPECT_TRUE(tile.mExtraBonusBox->activeSelf());
  ASSERT_TRUE(Platform::Input::Click(tile.gameObject()));
  EXPECT_TRUE(GameHelper::IsPause());
  EXPECT_EQ(checks, 0) << "an uncalled box tap is no player daub";
  // The box opens over time: the tap pauses the round at once, while the daub, the cleared reward
  // and the end of the pause are checked after this run.
  Application::RunFor(1.5);
  EXPECT_EQ(placements, std::vector<std::string>{"游戏BINGO卡上宝箱领取"});
  EXPECT_TRUE(tile.IsChecked());
  EXPECT_EQ(tile.TileRewardType(), BingoExtraRewardType::Null);
  EXPECT_FALSE(tile.mExtraBonusBox->activeSelf());
  EXPECT_FALSE(GameHelper::IsPause());
}

TEST_F(RoundTest, TicketPrices) {
  FinishTutorial();
  const int start = RoundTickets::Tickets();
  // The table gives the whole price for two cards, so it is taken off once and not multiplied by
  // the count.
  const auto table = ConfigManager::BingoGameConfig().GetNeedCard(2);
  ASSERT_TRUE(RoundTickets::PlayFromHome(2));
  EXPECT_EQ(RoundTickets::Tickets(), start - table);
  EXPECT_EQ(GameHelper::BingoBoardCount(), 2);
  EXPECT_TRUE(PanelManager::IsPanelShowing("GamePanel"));
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::IsPause(); }, 10));
  for (int cards : {1, 2, 4}) {
    const int before = RoundTickets::Tickets();
    ASSERT_TRUE(RoundTickets::PlayFromReplay(cards, 27));
    // A replay charges its price per card: 27, 54 and 108 for 1, 2 and 4 cards.
    EXPECT_EQ(before - RoundTickets::Tickets(), 27 * cards);
    Application::RunFor(2);
    EXPECT_EQ(GameHelper::BingoBoardCount(), cards);
  }
  // Too few: nothing is taken and the free-tickets offer opens.
  SaveManager::UpdateItem<int>(RewardType::BingoCard, -RoundTickets::Tickets() + 5);
  // Five tickets are left against a price of 27. The refusal must come before anything is
  // deducted.
  EXPECT_FALSE(RoundTickets::PlayFromReplay(1, 27));
  EXPECT_EQ(RoundTickets::Tickets(), 5);
  EXPECT_TRUE(PanelManager::IsPanelShowing("AddCardPanel"));
}

TEST_F(RoundTest, HomePriceFallsBackToSeventeenPerCard) {
  FinishTutorial();
  // With no rows there is no listed price, so 4 cards cost 4 * 17 = 68. SetUp binds the tables
  // again for the next test.
  ConfigManager::BingoGameConfig().bingoGameDatas.clear();
  const int start = RoundTickets::Tickets();
  ASSERT_TRUE(RoundTickets::PlayFromHome(4));
  EXPECT_EQ(start - RoundTickets::Tickets(), 68);
}
