// The home screen's free tickets and the price of a round.
#include "ScreensFixture.h"
#include "platform/system/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "screens/HomePanel.h"
#include "tables/BingoGameConfig.h"

using BINGO::HomePanel;
using BINGO::SaveManager;
using Platform::Clock;
using Platform::DateTime;

// Fixes the prices in the loaded table, so the expected balances do not depend on the shipped
// numbers. Each test sets its balance and timer before it shows the home screen.
class HomeTest : public ScreensTest {
 public:
  void SetUp() override {
    ScreensTest::SetUp();
    FinishTutorial();
    // The prices of the examples: 2 cards for 27 tickets, 4 for 68.
    for (auto& row : BINGO::ConfigManager::BingoGameConfig().bingoGameDatas)
      row.needCard = row.bingoCard == 1 ? 10 : row.bingoCard == 2 ? 27 : 68;
  }
  HomePanel* ShowHome() { return Show<HomePanel>("HomePanel"); }
  // Seconds from now until the next free ticket, with fractions. If no refill moment is available
  // the expectation fails, but the caller still gets a number.
  static double SecondsToNext() {
    DateTime next;
    EXPECT_TRUE(HomePanel::NextRefillMoment(next));
    return static_cast<double>((next - Clock::Now()).Ticks()) / Platform::TimeSpan::TicksPerSecond;
  }
};

TEST_F(HomeTest, BelowTwoHundredOneTicketComesEveryThirtySecondsThenTheCountdownFadesOut) {
  SetTickets(199);
  HomePanel* home = ShowHome();
  ASSERT_TRUE(home);
  Platform::Application::Step(1);
  EXPECT_TRUE(home->isReverting);
  EXPECT_TRUE(home->m_NextCardText->gameObject()->activeSelf());
  // One frame has already passed, so a little under 30 seconds remain and the text rounds that
  // down to 29. The exact value is still within 0.1 of 30.
  EXPECT_EQ(home->m_NextCardText->text, "Next in 29 sec");
  EXPECT_NEAR(SecondsToNext(), 30, 0.1);

  // Stops just short of the 30 seconds, and the next second carries the clock past them. The
  // ticket thus has to arrive between the two checks.
  Platform::Application::RunFor(29.5);
  EXPECT_EQ(Tickets(), 199);
  Platform::Application::RunFor(1);
  EXPECT_EQ(Tickets(), 200);
  EXPECT_FALSE(home->isReverting);
  Platform::Application::RunFor(0.5);
  EXPECT_FALSE(home->m_NextCardText->gameObject()->activeSelf());
  Platform::Application::RunFor(60);
  EXPECT_EQ(Tickets(), 200) << "no refill from 200 on";
}

TEST_F(HomeTest, ALongAbsenceIsMadeUpOneTicketPerFrame) {
  SetTickets(150);
  // The stored moment is itself a due time. Tickets were due 615, 585 and so on down to 15 seconds
  // ago, which makes 21, and the next is due in 15 seconds.
  SaveManager::SetNewBingoCardLeftTime(Clock::Now().AddSeconds(-(10 * 60 + 15)).ToString());
  ShowHome();
  std::vector<int> seen;
  // Four frames more than the 21 tickets need: 150 grows to 171 at index 20, and the remaining
  // frames must add nothing.
  for (int frame = 0; frame < 25; ++frame) {
    Platform::Application::Step(1);
    seen.push_back(Tickets());
  }
  EXPECT_EQ(seen[0], 151);
  EXPECT_EQ(seen[19], 170);
  EXPECT_EQ(seen[20], 171);
  EXPECT_EQ(seen.back(), 171);
  EXPECT_NEAR(SecondsToNext(), 15, 0.5);
}

TEST_F(HomeTest, PlayingPaysThePriceAndRestartsTheTimerOnlyWhenItTookTheBalanceBelow200) {
  struct Case {
    int cards, balance, left;
    bool timerRestarted, roundStarted;
  };
  const Case cases[] = {
      {2, 210, 183, true, true},   // 210 - 27 falls below 200: the refill starts now
      {2, 300, 273, false, true},  // still above 200: the old timer stays
      {4, 60, 60, false, false},   // too few: the add-tickets pop-up, nothing spent
  };
  // One fixed string for all the cases, so an untouched timer can be recognised by plain equality.
  const std::string oldTimer = Clock::Now().AddSeconds(-1000).ToString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // Every case begins with a new process, so the tutorial, prices, balance and timer are all set
    // up again before the home screen is shown.
    StartProcess();
    FinishTutorial();
    for (auto& row : BINGO::ConfigManager::BingoGameConfig().bingoGameDatas)
      row.needCard = row.bingoCard == 1 ? 10 : row.bingoCard == 2 ? 27 : 68;
    SetTickets(c.balance);
    SaveManager::SetNewBingoCardLeftTime(oldTimer);
    HomePanel* home = ShowHome();
    ASSERT_TRUE(home);
    Platform::Button* choice = c.cards == 2 ? home->m_2CardButton.Get() : home->m_4CardButton.Get();
    ASSERT_TRUE(Platform::Input::Click(choice->gameObject()));
    EXPECT_EQ(home->m_UseCardText->text, "-" + std::to_string(c.cards == 2 ? 27 : 68) + " Tickets");
    ASSERT_TRUE(Platform::Input::Click(home->m_PlayButton->gameObject()));
    EXPECT_EQ(Tickets(), c.left);
    // Exactly one of the two panels may show: with 60 tickets against a price of 68 it is the
    // pop-up, otherwise the round.
    EXPECT_EQ(BINGO::PanelManager::IsPanelShowing("AddCardPanel"), !c.roundStarted);
    EXPECT_EQ(BINGO::PanelManager::IsPanelShowing("GamePanel"), c.roundStarted);
    if (c.timerRestarted)
      EXPECT_NEAR(SecondsToNext(), 30, 0.1);
    else
      EXPECT_EQ(SaveManager::NewBingoCardLeftTime(), oldTimer);
  }
}

TEST_F(HomeTest, ANewPlayerWhosePlayTutorialWasNotShownStartsWithTwoCards) {
  SaveManager::SetGuideShown(BINGO::GuideStep::Step_HomePlayGuide, false);
  HomePanel* home = ShowHome();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->playCardCount, 2);
  // The list is indexed from the one-card choice, so index 1 is the two-card one. Its mark must
  // agree with playCardCount.
  EXPECT_TRUE(home->m_ChooseCardList[1]->Find("choose")->activeSelf());
  EXPECT_FALSE(home->m_ChooseCardList[0]->Find("choose")->activeSelf());
}

TEST_F(HomeTest, TheBoxCoolsDownFromSixtyToZeroThenIsReadyAgain) {
  HomePanel* home = ShowHome();
  ASSERT_TRUE(home);
  // The state goes from 1 after the tap to 2 while cooling down and back to 0 when ready. The
  // reward box opens within the first 0.55 seconds, before the countdown is checked.
  ASSERT_TRUE(Platform::Input::Click(home->m_BoxRewardButton->gameObject()));
  EXPECT_EQ(home->BoxState(), 1);
  Platform::Application::RunFor(0.55);
  EXPECT_TRUE(BINGO::PanelManager::IsPanelShowing("BoxPanel"));
  Platform::Application::RunFor(2);
  EXPECT_EQ(home->BoxState(), 2);
  // The text counts plain seconds, so a full minute reads 00:60 and not 01:00.
  EXPECT_EQ(home->m_BoxCloseTimeText->text, "00:60");
  Platform::Application::RunFor(1);
  EXPECT_EQ(home->m_BoxCloseTimeText->text, "00:59");
  Platform::Application::RunFor(59);
  EXPECT_EQ(home->m_BoxCloseTimeText->text, "00:00");
  // Reaching 00:00 does not yet free the box: the zero stays up for about another second, and only
  // then does the state return to 0.
  EXPECT_EQ(home->BoxState(), 2);
  Platform::Application::RunFor(1.1);
  EXPECT_EQ(home->BoxState(), 0);
}
