// Ways out of the game's screens: leaving a round, the menu bar over a screen that cannot
// open, and the back key on every kind of screen.
#include "ScreensFixture.h"
#include "bingo/AddCardPanel.h"
#include "bingo/GameHelper.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "screens/HomePanel.h"
#include "screens/MenuPanel.h"

using BINGO::GameHelper;
using BINGO::HomePanel;
using BINGO::MenuPanel;
using BINGO::PanelManager;
using Platform::Application;
using Platform::Input;

// Each test starts from the same place: tutorial done, tickets in stock, menu bar and home screen
// showing. From there the tests click real buttons or press the back key, let the game run, and
// ask the panel manager what is showing. Hiding takes time, so a closing is checked after a run of
// half a second or more, while an opening is checked at once.
class FlowTest : public ScreensTest {
 public:
  // The base set-up comes first, since the steps after it work on the running game. A failed
  // ASSERT here keeps the test body from running, so the tests can use menu and home without null
  // checks.
  void SetUp() override {
    ScreensTest::SetUp();
    FinishTutorial();
    SetTickets(500);
    menu = Show<MenuPanel>("MenuPanel");
    home = Show<HomePanel>("HomePanel");
    ASSERT_TRUE(menu && home);
  }
  // Play from home until the first ball is called.
  bool StartRound() {
    // False means that the click did not land or that no ball came within the 30 seconds. The wait
    // ends at the first called number, so numbers left over from an earlier round would end it at
    // once.
    if (!Input::Click(home->m_PlayButton->gameObject())) return false;
    return Application::RunUntil([] { return !GameHelper::shownNums().empty(); }, 30);
  }
  // The two steps let the key be handled, but not a hide animation finish. Callers that expect a
  // closed panel run on for longer.
  static void Back() {
    Input::PressKey(Platform::Key::Escape);
    Application::Step(2);
  }
  // Read anew on each call, because the layer changes as screens open and close above the bar:
  // "Base3" is its resting place and "Pop1" the raised one.
  std::string MenuLayer() const { return menu->gameObject()->GetComponent<Platform::Canvas>()->sortingLayerName; }
  bool Showing(std::string_view name) const { return PanelManager::IsPanelShowing(name); }

  MenuPanel* menu = nullptr;
  HomePanel* home = nullptr;
};

TEST_F(FlowTest, LeavingARoundReturnsHomeAndTheNextRoundPlays) {
  ASSERT_TRUE(StartRound());
  // Counted after the round has begun, so its price is already gone. If 500 became 490 at the
  // start, 490 must still be there after leaving.
  const int tickets = Tickets();
  ASSERT_TRUE(menu->m_CloseGameButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Input::Click(menu->m_CloseGameButton->gameObject()));
  ASSERT_TRUE(Showing("StopGamePanel"));
  auto* stop = PanelManager::GetPanel("StopGamePanel")->gameObject()->GetComponent<BINGO::StopGamePanel>();
  ASSERT_TRUE(Input::Click(stop->mLeaveButton->gameObject()));
  Application::RunFor(1);

  EXPECT_TRUE(Showing("HomePanel")) << "not a black screen";
  EXPECT_FALSE(Showing("GamePanel"));
  EXPECT_FALSE(Showing("GameSettlementPanel")) << "leaving has no settlement";
  EXPECT_TRUE(GameHelper::IsGameOver());
  EXPECT_TRUE(menu->m_SettingButton->gameObject()->activeInHierarchy()) << "the menu bar is back to its home look";
  EXPECT_FALSE(menu->m_CloseGameButton->gameObject()->activeInHierarchy());
  EXPECT_EQ(Tickets(), tickets) << "the spent tickets stay spent, nothing more is taken";

  // Starting again from the same home screen shows that leaving cleared the old round and left the
  // play button working.
  ASSERT_TRUE(StartRound()) << "the next round plays";
  EXPECT_TRUE(Showing("GamePanel"));
  EXPECT_FALSE(GameHelper::IsGameOver());
}

TEST_F(FlowTest, TheMenuBarComesDownWhenTheScreenAboveFailsToOpenOrCloses) {
  ASSERT_EQ(MenuLayer(), "Base3");
  // The opener returns null, so the bar must be back on its layer by the time the call returns, as
  // no panel exists whose closing could lower it.
  EXPECT_FALSE(MenuPanel::ShowScreenAbove([]() -> BINGO::Panel* { return nullptr; }));  // a screen that cannot open
  EXPECT_EQ(MenuLayer(), "Base3");
  EXPECT_TRUE(menu->m_RightTopMenuView->activeSelf()) << "help and settings stay reachable";

  BINGO::Panel* rules = MenuPanel::ShowScreenAbove([] { return PanelManager::ShowPanel("GameRulePanel"); });
  ASSERT_TRUE(rules);
  EXPECT_EQ(MenuLayer(), "Pop1");
  EXPECT_FALSE(menu->m_RightTopMenuView->activeSelf());
  PanelManager::HidePanel(rules);
  // The bar comes down as part of the closing, so the hide is given a second before the layer is
  // read.
  Application::RunFor(1);
  EXPECT_EQ(MenuLayer(), "Base3");
  EXPECT_TRUE(menu->m_RightTopMenuView->activeSelf());

  // Each opening raises it again and each close lowers it.
  for (int i = 0; i < 2; ++i) {
    // The panel is closed through the pointer from the first opening, so this loop relies on the
    // manager handing out the same panel again.
    MenuPanel::ShowScreenAbove([] { return PanelManager::ShowPanel("GameRulePanel"); });
    EXPECT_EQ(MenuLayer(), "Pop1");
    PanelManager::HidePanel(rules);
    Application::RunFor(1);
    EXPECT_EQ(MenuLayer(), "Base3");
  }
}

TEST_F(FlowTest, TheBackKeyClosesTheTopPopUpOpensTheLeavePopUpInARoundAndDoesNothingAtHome) {
  Back();
  EXPECT_TRUE(Showing("HomePanel")) << "nothing happens at home";
  EXPECT_FALSE(PanelManager::HasPopPanelShowing());

  PanelManager::ShowPanel("SettingPanel");
  Application::RunFor(1);  // its close button becomes usable after the show animation
  // Opened second, so it lies on top. One press must close this one and leave the settings for the
  // next press.
  PanelManager::ShowPanel("GameRulePanel");
  Back();
  Application::RunFor(1);
  EXPECT_FALSE(Showing("GameRulePanel")) << "the topmost pop-up closes";
  EXPECT_TRUE(Showing("SettingPanel"));
  Back();
  Application::RunFor(1);
  EXPECT_FALSE(Showing("SettingPanel"));

  PanelManager::ShowPanel("PraisePanel");  // rated by its stars only: no close
  Application::RunFor(1);
  Back();
  EXPECT_TRUE(Showing("PraisePanel"));
  // Closed by name because back does not close it. Left open, it would still be the top pop-up
  // when back is pressed in the round below.
  PanelManager::HidePanel("PraisePanel");
  Application::RunFor(1);

  ASSERT_TRUE(StartRound());
  Back();
  EXPECT_TRUE(Showing("StopGamePanel")) << "back in a round asks whether to leave";
  // The same key now meets an open pop-up, so it closes that and the round goes on instead of
  // being left.
  Back();
  Application::RunFor(0.5);
  EXPECT_FALSE(Showing("StopGamePanel")) << "and back again stays";
  EXPECT_TRUE(Showing("GamePanel"));
  EXPECT_FALSE(GameHelper::IsGameOver());
}

TEST_F(FlowTest, TheBackKeyWaitsWhileAnAdPlays) {
  PanelManager::ShowPanel("GameRulePanel");
  PanelManager::backBlocked = [] { return true; };
  Back();
  EXPECT_TRUE(Showing("GameRulePanel"));
  PanelManager::backBlocked = [] { return Platform::SimulatedAdNetwork::IsShowing(); };
  Back();
  Application::RunFor(1);
  EXPECT_FALSE(Showing("GameRulePanel"));
}
