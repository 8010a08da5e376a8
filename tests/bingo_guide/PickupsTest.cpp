// The extra bonus meter on a real round, the cash bubble, the flying box and the glass ball.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "GuideFixture.h"
#include "ads_analytics/MaxManager.h"
#include "bingo/pickups/BingoExtraBonus.h"
#include "bingo/pickups/BingoExtraBonusItem.h"
#include "bingo/pickups/CashBubble.h"
#include "bingo/pickups/FlyBox.h"
#include "bingo/pickups/FlyGlassBall.h"
#include "bingo/pickups/PickupLinks.h"
#include "core/Extension.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;
using Platform::Input;
using K = BingoExtraRewardType;

namespace {

// Drives the pickups through the headless guide scene: the tests send daub events, let time run,
// click objects and read back what a pickup shows or pays. Meter tests enter through
// RoundWithMeter, which opens the game screen and sets a small full mark, so that one or two daub
// events fill the meter. The bubble, box and ball are instantiated from their templates straight
// onto the canvas. Timing is pinned from both sides: RunFor stops just short of an event to show
// that it has not come early, then RunUntil gives it a short limit in which to come.
class PickupsTest : public GuideTest {
 public:
  // A round with the meter the game screen's layout nests.
  BingoExtraBonus* RoundWithMeter(int cards, int maxPoint) {
    GameHelper::SetBingoBoardCount(cards);
    Panel* game = PanelManager::ShowPanel("GamePanel");
    auto* meter = game->gameObject()->GetComponentInChildren<BingoExtraBonus>();
    // Throws because gtest's ASSERT macros need a void function and this one returns a pointer;
    // gtest reports the exception as a failure of the calling test.
    if (!meter) throw std::runtime_error("the game screen holds no extra bonus meter");
    meter->mProgressMaxPoint = maxPoint;
    // EXPECT for the same reason: on a timeout the test is marked failed, but the meter is still
    // returned and the caller runs on. Callers may send daub events at once, so the pause has to
    // be over by here.
    EXPECT_TRUE(Application::RunUntil([] { return !GameHelper::IsPause(); }, 10));
    return meter;
  }
  // Adds one for each match of a tile with a listed kind, so a kind listed twice would count its
  // tiles twice.
  static int TilesWith(std::initializer_list<K> kinds) {
    int n = 0;
    for (int i = 0; i < 25; ++i)
      for (K k : kinds) n += Board(1).GetTile(i)->TileRewardType() == k;
    return n;
  }
};

}  // namespace

TEST_F(PickupsTest, AFullMeterBurstsRewardsWhileTheBallsStandStill) {
  FinishTutorial();
  // With this step marked as shown, the burst is not held back by the meter's pointer, which has
  // tests of its own below.
  SaveManager::SetGuideShown(GuideStep::Step_ShowGamePropGuide, true);
  BingoExtraBonus* meter = RoundWithMeter(1, 2);
  EXPECT_TRUE(meter->mBg->activeSelf()) << "after the tutorial round";
  // Starts from a card without rewards, so the counts further down see just what the bursts put
  // there.
  ClearRewards(Board(1));
  // The full mark is 2, so these two daub events fill the meter exactly.
  GameHelper::DispatchTileCheckEvent();
  GameHelper::DispatchTileCheckEvent();
  ASSERT_TRUE(Application::RunUntil([&] { return meter->HasRewardFlying(); }, 3));
  EXPECT_TRUE(meter->mCashGoldReward->activeSelf());
  EXPECT_EQ(meter->mMulti->text, "x3") << "the one-card reward row sends 3";
  // Time stands still for the ball while the items fly (the frame under way ends first).
  Application::Step(2);
  // Read after the burst has begun and compared 30 frames later: any progress in between would
  // mean that balls are still being drawn.
  const float progress = Balls().CurrentBallDisplayProgress();
  Application::Step(30);
  EXPECT_TRUE(GameHelper::HasRewardFlying());
  EXPECT_FLOAT_EQ(Balls().CurrentBallDisplayProgress(), progress);
  // The tiles are counted only once nothing is flying, because the rewards are expected on the
  // card after the flight.
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::HasRewardFlying(); }, 2));
  // The x3 burst splits into one gold, one cash and one scratch card tile.
  EXPECT_EQ(TilesWith({K::RandomReward_Gold}), 1);
  EXPECT_EQ(TilesWith({K::RandomReward_Cash}), 1);
  EXPECT_EQ(TilesWith({K::RandomReward_ScratchCard}), 1);
  // The row lost its decrement; the bar drains and the excess daubs carry over.
  EXPECT_EQ(meter->bag.RowOf(K::RandomReward)->count, 2);
  // Two points against a full mark of 2 leave an excess of 0, so the bar must end at exactly 0.
  ASSERT_TRUE(Application::RunUntil([&] { return meter->currentPoint == 0; }, 3));
  EXPECT_TRUE(meter->mRewardHolder->activeSelf());

  // The second full meter bursts boxes.
  GameHelper::DispatchTileCheckEvent();
  GameHelper::DispatchTileCheckEvent();
  ASSERT_TRUE(Application::RunUntil([&] { return meter->mBoxReward->activeSelf(); }, 3));
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::HasRewardFlying(); }, 3));
  EXPECT_EQ(TilesWith({K::Box}), 1);
}

TEST_F(PickupsTest, TheFirstFullMeterPointsAtTheMeterFirst) {
  FinishTutorial();
  BingoExtraBonus* meter = RoundWithMeter(1, 1);
  // The pointer's flag is left unset here, in contrast to the burst test, so the running guide has
  // something to show.
  GuideManager* guide = StartGuide();
  GameHelper::DispatchTileCheckEvent();
  ASSERT_TRUE(Application::RunUntil([] { return ShownGuide() != nullptr; }, 3));
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ShowGamePropGuide);
  EXPECT_EQ(GuidePanel::target(), meter->mBg.Get());
  EXPECT_EQ(guide->GetGamePropTrans(), meter->mBg.Get());
  // The flag is stored while the pointer is still open, not when it is tapped away.
  EXPECT_TRUE(SaveManager::IsGuideShown(GuideStep::Step_ShowGamePropGuide));
  RunFor(2);
  EXPECT_FALSE(meter->HasRewardFlying()) << "the burst waits for the pointer";
  ASSERT_TRUE(Input::Click(ShownGuide()->mClickButton->gameObject()));
  ASSERT_TRUE(Application::RunUntil([&] { return meter->HasRewardFlying(); }, 2));
}

TEST_F(PickupsTest, AMeterPointerTappedAwayInTheFrameItOpensStillLetsTheBurstGo) {
  FinishTutorial();
  BingoExtraBonus* meter = RoundWithMeter(1, 1);
  StartGuide();
  GameHelper::DispatchTileCheckEvent();
  // A bot taps the pointer away as soon as it is up.
  ASSERT_TRUE(Application::RunUntil([&] {
    // The click sits inside the polled condition, so it lands in the first frame in which the
    // pointer is seen. A burst that waited to observe the open pointer in a later frame would
    // never start, and the 3 s limit would catch that.
    if (GuidePanel* shown = ShownGuide()) Input::Click(shown->mClickButton->gameObject());
    return meter->HasRewardFlying();
  }, 3));
  EXPECT_FALSE(ShownGuide());
}

TEST_F(PickupsTest, TheTutorialRoundRunsNoMeter) {
  // FinishTutorial is not called, which makes this the tutorial round. One daub would fill the
  // meter, but it is hidden and not running.
  BingoExtraBonus* meter = RoundWithMeter(1, 1);
  EXPECT_FALSE(meter->mBg->activeSelf());
  EXPECT_FALSE(meter->IsMeterRunning());
}

TEST_F(PickupsTest, TheDailyFirstCashBubblePays400CentsMore) {
  FinishTutorial();
  SaveManager::SetCashBubbleExtraBonusAvailable(true);
  auto* bubble = Platform::Instantiate("CashBubble", canvas)->GetComponent<CashBubble>();
  // Short durations set before the first showing. The bubble hides at about 5 s and the 10 s
  // return runs from the hiding, so it is due at about 15 s: the checks below fall at 5.2 s, 14.7
  // s and within the second after that.
  bubble->showDuration = 5;
  bubble->recycleDuration = 10;
  ASSERT_TRUE(Application::RunUntil([&] { return bubble->IsShowing(); }, 1));
  // The normal reward is 10 to 30, so with the extra 400 it must lie between 410 and 430.
  EXPECT_GE(bubble->rewardCount, 10 + 400);
  EXPECT_LT(bubble->rewardCount, 31 + 400);
  EXPECT_FALSE(SaveManager::IsCashBubbleExtraBonusAvailable()) << "used up by showing";
  EXPECT_EQ(bubble->mCount->text, Extension::GetCashText(bubble->rewardCount));
  // Not claimed: it hides after showDuration and comes back after recycleDuration.
  RunFor(5.2);
  EXPECT_FALSE(bubble->IsShowing());
  RunFor(9.5);
  EXPECT_FALSE(bubble->IsShowing());
  ASSERT_TRUE(Application::RunUntil([&] { return bubble->IsShowing(); }, 1));
  // The second showing is back in the plain range, because the first one used up the extra.
  EXPECT_GE(bubble->rewardCount, 10);
  EXPECT_LT(bubble->rewardCount, 31);
}

TEST_F(PickupsTest, TheCashBubblePaysOnlyAfterTheRewardedAd) {
  FinishTutorial();
  // Switches the daily extra off, so the bubble holds a plain reward.
  SaveManager::SetCashBubbleExtraBonusAvailable(false);
  auto* bubble = Platform::Instantiate("CashBubble", canvas)->GetComponent<CashBubble>();
  ASSERT_TRUE(Application::RunUntil([&] { return bubble->IsShowing(); }, 2));
  RunFor(0.5);  // popped in
  std::string placement;
  std::function<void()> finish;
  MaxManager::SetTestVideo([&](const std::string& p, std::function<void()> completed) {
    placement = p;
    finish = std::move(completed);
  });
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  ASSERT_TRUE(Input::Click(bubble->mClickButton->gameObject()));
  EXPECT_EQ(placement, "[RV]现金气泡领取");
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash) << "nothing before the ad completes";
  finish();
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + bubble->rewardCount);
  EXPECT_TRUE(bubble->isClicked);
  Application::Step(2);
  EXPECT_FALSE(bubble->IsShowing()) << "a claimed bubble hides";
  // The result of the click is ignored on purpose: whether or not it hits anything, the balance
  // must stay as it was.
  Input::Click(bubble->mClickButton->gameObject());
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + bubble->rewardCount) << "a hidden bubble pays nothing";
}

TEST_F(PickupsTest, NoCashBubbleBeforeTheTutorialRoundIsOver) {
  auto* bubble = Platform::Instantiate("CashBubble", canvas)->GetComponent<CashBubble>();
  RunFor(3);
  EXPECT_FALSE(bubble->IsShowing());
  FinishTutorial();
  // The same bubble object is used throughout: it notices the end of the tutorial by itself and
  // needs no second instantiation.
  ASSERT_TRUE(Application::RunUntil([&] { return bubble->IsShowing(); }, 1));
}

TEST_F(PickupsTest, TheFlyingBoxPathZigZagsDownTheScreen) {
  // Twenty fixed seeds vary the side, direction and offsets of the path while keeping a failure
  // repeatable.
  for (int seed = 0; seed < 20; ++seed) {
    Platform::RandomGenerator rng(seed);
    float originX = -420;
    const auto path = FlyBox::MakePath(originX, 1920, rng);
    ASSERT_EQ(path.size(), 4u);
    // Either side is accepted after the call; only the distance of 420 from the centre is fixed.
    EXPECT_EQ(std::abs(originX), 420);
    std::set<float> xs;
    for (auto& p : path) xs.insert(p.x);
    // The set drops duplicates, so the four points together use exactly the two edges.
    EXPECT_EQ(xs, (std::set<float>{-420, 420}));
    EXPECT_NE(path[0].x, path[1].x);
    // y = 600 - 200k - (1920 / 2 - 360) + r, r in [-100, 100).
    const bool reversed = path[0].y < path[3].y - 200;
    // Undoes a reversed path, so that k counts from the top in both cases. The fixed part of y is
    // 600 - (960 - 360) = 0, which leaves -200k + r: k = 3 lies in [-700, -500). The two ends are
    // thus more than 400 apart, and the margin of 200 above tells the directions apart whatever
    // the offsets are.
    for (int k = 0; k < 4; ++k) {
      const float y = path[reversed ? 3 - k : k].y;
      EXPECT_GE(y, -200.f * k - 100);
      EXPECT_LT(y, -200.f * k + 100);
    }
  }
}

TEST_F(PickupsTest, TheFlyingBoxFliesTwentySecondsAndReturnsTwentySecondsAfterItWent) {
  int opened = 0;
  // Replaces the home screen's handler with a counter, so the test sees how often a tap asks for
  // the reward.
  PickupLinks::OnFlyBoxButton = [&opened] { ++opened; };
  auto* box = Platform::Instantiate("FlyBox", canvas)->GetComponent<FlyBox>();
  Application::Step(1);
  ASSERT_TRUE(box->IsFlying());
  EXPECT_FALSE(box->mButton->interactable);
  RunFor(0.6);
  EXPECT_TRUE(box->mButton->interactable) << "tappable from 0.5 s";
  // 0.6 + 19.2 = 19.8 s into the flight the box must still be up; the next wait allows it until
  // 20.3 s to go.
  RunFor(19.2);
  EXPECT_TRUE(box->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return !box->IsFlying(); }, 0.5));
  EXPECT_FALSE(box->mButton->interactable);
  RunFor(19.5);
  EXPECT_FALSE(box->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return box->IsFlying(); }, 1));

  // A tap opens the reward through the home screen and starts the same return timer.
  RunFor(1);
  ASSERT_TRUE(Input::Click(box->gameObject()));
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(box->m_Box[1]->activeSelf());
  EXPECT_FALSE(box->m_Box[0]->activeSelf());
  EXPECT_FALSE(Input::Click(box->gameObject())) << "one tap per flight";
  // The return time runs from the tap, about 1 s into the flight, and not from the moment the
  // untapped flight would have ended.
  RunFor(19.5);
  EXPECT_FALSE(box->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return box->IsFlying(); }, 1));
  // The new flight shows the first box picture again, although the tap had switched to the second.
  EXPECT_TRUE(box->m_Box[0]->activeSelf());
  EXPECT_EQ(opened, 1);
}

TEST_F(PickupsTest, TheGlassBallComesThirtySecondsAfterItAppearsAndAfterEachFlight) {
  GameObject* made = Platform::Instantiate("FlyGlassBall", canvas);
  // The component is looked up among the children too, and the root is kept in made so that the
  // whole object can be switched off later.
  auto* ball = made->GetComponentInChildren<FlyGlassBall>();
  RunFor(29.5);
  EXPECT_FALSE(ball->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return ball->IsFlying(); }, 1));
  // Starts on one of the four routes.
  const Platform::Vector2 start = ball->transform().anchoredPosition;
  bool known = false;
  // The start positions are a flat array of x, y pairs: route 3 reads entries 6 and 7.
  for (int i = 0; i < ball->RouteCount(); ++i)
    known |= start == Platform::Vector2{ball->startPosArray[2 * i], ball->startPosArray[2 * i + 1]};
  EXPECT_TRUE(known);
  RunFor(1.1);
  EXPECT_TRUE(ball->mButton->interactable) << "tappable from 1 s";
  RunFor(6);  // the routes start off screen
  ASSERT_TRUE(Input::Click(ball->gameObject()));
  EXPECT_FALSE(ball->IsFlying());
  EXPECT_TRUE(ball->mBubbleBreakFX->isPlaying());
  // The next flight is due 30 s after the tap, so 29.5 s must not be enough.
  RunFor(29.5);
  EXPECT_FALSE(ball->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return ball->IsFlying(); }, 1));
  // Untapped it hides at 20 s and is back 30 s later.
  RunFor(19.5);
  ASSERT_TRUE(Application::RunUntil([&] { return !ball->IsFlying(); }, 1));
  RunFor(29.5);
  EXPECT_FALSE(ball->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return ball->IsFlying(); }, 1));
  // Off screen every sequence stops; back on screen it waits its 30 s again.
  made->SetActive(false);
  made->SetActive(true);
  EXPECT_FALSE(ball->IsFlying());
  // The full 30 s are set again on reactivation, whatever part of the last wait or flight had
  // already passed.
  EXPECT_EQ(ball->curTime(), 30);
}
