// The scratch-card screen where a player meets it: the home screen's SCRATCH button with its
// badge, the game screen's button and the tutorial's pointer. The menu bar stays above the
// screen while it shows and comes down whenever it hides; a round paused for it goes on.
#include "ScreensFixture.h"

#include <functional>

#include "bingo/GamePanel.h"
#include "bingo/guide/GuidePanel.h"
#include "minigames/ScratchPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "screens/HomePanel.h"
#include "screens/MenuPanel.h"

using BINGO::GameHelper;
using BINGO::PanelManager;
using BINGO::ScratchPanel;
using Platform::Application;
using Platform::Input;

// Each test starts with the tutorial done, 500 tickets held and both the menu and the home screen
// shown, so a click can go straight to an opener. The static helpers look the scratch screen up
// afresh on each call; no pointer to it is kept from one opening to the next.
class ScratchOpenersTest : public ScreensTest {
 public:
  void SetUp() override {
    ScreensTest::SetUp();
    FinishTutorial();
    SetTickets(500);
    menu = Show<BINGO::MenuPanel>("MenuPanel");
    home = Show<BINGO::HomePanel>("HomePanel");
    ASSERT_TRUE(menu && home);
  }
  // UpdateItem adds to a balance, so the difference is passed: with 100 held, SetCards(250) adds
  // 150. Amounts are hundredths of a card.
  static void SetCards(int hundredths) {
    BINGO::SaveManager::UpdateItem<int>(BINGO::RewardType::ScratchCard, hundredths - ScratchPanel::ScratchCard());
  }
  std::string MenuLayer() const { return menu->gameObject()->GetComponent<Platform::Canvas>()->sortingLayerName; }
  // PanelManager can still return a screen that no longer shows; such a screen counts as closed
  // and gives null.
  static ScratchPanel* Scratch() {
    auto* panel = PanelManager::GetPanel("ScratchPanel");
    return panel && panel->IsPanelShowing() ? dynamic_cast<ScratchPanel*>(panel) : nullptr;
  }
  static bool WaitUntilClosed() { return Application::RunUntil([] { return !Scratch(); }, 2); }
  // The bar is drawn over the screen: a tap on its gold counter reaches the bar.
  bool MenuBarOnTop() const {
    // The hit may be a child graphic of the bar, so it is tested for descent from the menu. Were
    // the scratch screen on top, the hit would belong to that screen instead.
    Platform::Graphic* hit = Platform::EventSystem::RaycastTop(Input::ScreenPointOf(menu->m_GoldButton->gameObject()));
    return hit && hit->gameObject()->IsChildOf(menu->gameObject());
  }

  BINGO::MenuPanel* menu = nullptr;
  BINGO::HomePanel* home = nullptr;
};

TEST_F(ScratchOpenersTest, TheHomeButtonOpensTheScreenUnderTheRaisedBarAndEveryWayOutLowersIt) {
  SetCards(250);
  Application::RunFor(1.2);
  EXPECT_EQ(home->m_ScratchCountText->text, "2.50") << "whole cards and hundredths";
  EXPECT_TRUE(home->m_ScratchBadge->activeInHierarchy());

  ASSERT_TRUE(Input::Click(home->m_ScratchButton->gameObject()));
  ScratchPanel* panel = Scratch();
  ASSERT_TRUE(panel) << "the real screen";
  // 250 hundredths split into 250 / 100 = 2 whole cards and a remainder of 50 towards the next.
  EXPECT_EQ(panel->mCardCountText->text, "2");
  EXPECT_EQ(panel->mProgressText->text, "50/100");
  EXPECT_EQ(MenuLayer(), "Pop1");
  Application::RunFor(0.5);
  EXPECT_TRUE(MenuBarOnTop());

  Input::PressKey(Platform::Key::Escape);
  ASSERT_TRUE(WaitUntilClosed()) << "the back key presses its close button";
  EXPECT_EQ(MenuLayer(), "Base3");
  // Opening twice more shows that the layer is raised and lowered on each visit, not just on the
  // first.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Input::Click(home->m_ScratchButton->gameObject()));
    ASSERT_TRUE(Scratch());
    EXPECT_EQ(MenuLayer(), "Pop1");
    Application::RunFor(0.5);
    ASSERT_TRUE(Input::Click(Scratch()->mCloseButton->gameObject()));
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_EQ(MenuLayer(), "Base3");
  }

  SetCards(0);
  Application::RunFor(1.2);
  EXPECT_FALSE(home->m_ScratchBadge->activeInHierarchy()) << "no \"0\" badge";
}

TEST_F(ScratchOpenersTest, TheGameButtonAndTheTutorialPointerOpenItOverAPausedRoundThatGoesOnAfter) {
  SetCards(300);
  ASSERT_TRUE(Input::Click(home->m_PlayButton->gameObject()));
  // The round must be running before an opener is tapped, or the pause seen later could be one
  // left from the start of the round.
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::shownNums().empty() && !GameHelper::IsPause(); }, 30));
  BINGO::GamePanel* game = GameHelper::Instance()->mGamePanel.Get();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->m_ScratchCountText->text, "3.00");

  // A failed ASSERT leaves only this lambda, so the second opener is still tried when the first
  // fails; the trace names the one at fault.
  const auto open = [&](const char* how, const std::function<bool()>& tap) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(tap());
    ASSERT_TRUE(Application::RunUntil([] { return Scratch() != nullptr; }, 1));
    EXPECT_TRUE(GameHelper::IsPause());
    EXPECT_EQ(MenuLayer(), "Pop1");
    Application::RunFor(0.5);
    ASSERT_TRUE(Input::Click(Scratch()->mCloseButton->gameObject()));
    ASSERT_TRUE(WaitUntilClosed());
    EXPECT_FALSE(GameHelper::IsPause());
    EXPECT_EQ(MenuLayer(), "Base3");
  };
  open("the game screen's button", [&] { return Input::Click(game->mScratchCardButton->gameObject()); });
  open("the tutorial's pointer", [&] {
    // The guide is given its step and its target, the game screen's scratch transform, before it
    // is shown.
    BINGO::GuidePanel::InitPanel(BINGO::GuideStep::Step_ShowGameScratchGuide, game->mScratchTrans.Get(), false);
    auto* guide = dynamic_cast<BINGO::GuidePanel*>(PanelManager::ShowPanel("GuidePanel"));
    Application::Step(2);
    // A missing guide gives false here, which fails the first assertion in open instead of
    // dereferencing null.
    return guide && Input::Click(guide->mFocusButton->gameObject());
  });
}
