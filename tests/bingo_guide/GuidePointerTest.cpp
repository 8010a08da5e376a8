// Pointer requests: one at a time, never over another pop-up, and each step's layout, action
// and flag.
#include <gtest/gtest.h>

#include "GuideFixture.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;
using Platform::Input;
using Platform::Vector2;

namespace {

// Every test starts with the tutorial finished and the guide manager already running, so it only
// has to send requests and tap.
class PointerTest : public GuideTest {
 public:
  void SetUp() override {
    GuideTest::SetUp();
    FinishTutorial();
    // The step must be saved before StartGuide, which runs a frame and so begins the manager's
    // start sequence.
    SaveManager::UpdateGameGuideStep(GuideStep::Step_BackHomeGuide);
    guide = StartGuide();
  }
  // Returns null on a timeout, so callers assert the result. A panel that is already up is
  // returned at once, which is why tests let the previous one close before they wait again.
  GuidePanel* WaitForGuide(double seconds = 3) {
    Application::RunUntil([] { return ShownGuide() != nullptr; }, seconds);
    return ShownGuide();
  }
  GuideManager* guide = nullptr;
};

}  // namespace

TEST_F(PointerTest, TwoRequestsInARowShowOnlyTheLater) {
  GameObject* cash = MakeTarget("Cash", {300, 800}, {300, 90});
  GameObject* gold = MakeTarget("Gold", {-300, 800}, {300, 90});
  guide->ShowEventGuide(GuideStep::Step_ClickCashBar, cash);
  // One frame passes so that the first request is already waiting when the second arrives and
  // takes its place.
  Application::Step(1);
  guide->ShowEventGuide(GuideStep::Step_ClickGoldBar, gold);
  ASSERT_TRUE(WaitForGuide());
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ClickGoldBar);
  ASSERT_TRUE(Input::Click(ShownGuide()->mClickButton->gameObject()));
  // This is as long as WaitForGuide's default wait, so a request that was only delayed would have
  // appeared by now.
  RunFor(3);
  EXPECT_FALSE(ShownGuide()) << "the replaced request never shows";
  EXPECT_FALSE(SaveManager::IsGuideShown(GuideStep::Step_ClickCashBar));
}

TEST_F(PointerTest, APointerWaitsForPopUpsTheScratchPanelAndAnotherGuide) {
  GameObject* target = MakeTarget("Target", {300, 600}, {200, 200});
  // The fixture sets up GameRulePanel as a pop-up and ScratchPanel as a basic panel, so the two
  // passes meet different blocking rules.
  for (const char* blocker : {"GameRulePanel", "ScratchPanel"}) {
    SCOPED_TRACE(blocker);
    PanelManager::ShowPanel(blocker);
    // The second pass asks for a step that was already shown and flagged. It still appears, so
    // ShowEventGuide itself does not turn down a step whose flag is stored.
    guide->ShowEventGuide(GuideStep::Step_ShowGamePropGuide, target);
    RunFor(3);
    EXPECT_FALSE(ShownGuide());
    // No new request follows: the one made while the blocker was up has to survive until it is
    // gone.
    PanelManager::HidePanel(blocker);
    ASSERT_TRUE(WaitForGuide());
    ASSERT_TRUE(Input::Click(ShownGuide()->mClickButton->gameObject()));
    Application::Step(2);
  }
  // A guide panel already up holds the next pointer back until it closes.
  guide->ShowEventGuide(GuideStep::Step_ClickCashBar, target);
  ASSERT_TRUE(WaitForGuide());
  // A request still waiting is replaced by a later one, but a pointer already on screen is not.
  // The new request waits behind it.
  guide->ShowEventGuide(GuideStep::Step_ClickGoldBar, target);
  RunFor(3);
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ClickCashBar);
  ASSERT_TRUE(Input::Click(ShownGuide()->mClickButton->gameObject()));
  // The step is read through a static call, so the condition also asks for a panel that is really
  // showing.
  ASSERT_TRUE(Application::RunUntil([] { return ShownGuide() && GuidePanel::guideStep() == GuideStep::Step_ClickGoldBar; }, 3));
}

TEST_F(PointerTest, EachStepLiftsTheTargetAndStoresItsFlagWhenTheTableSays) {
  struct Case {
    GuideStep step;
    bool lifted;
    // False means the flag is not yet stored when the panel appears and only the tap stores it.
    bool flagOnShow;
    // The focus button lies over the target. Where it is on, the test taps it rather than the
    // click button, even if both are active.
    bool focusButton;
    bool clickButton;
  };
  const Case cases[] = {
      {GuideStep::Step_ClickCashBar, true, true, false, true},
      {GuideStep::Step_ClickGoldBar, true, true, false, true},
      {GuideStep::Step_HomePlayGuide, true, true, true, true},
      {GuideStep::Step_ShowGamePropGuide, true, true, false, true},
      {GuideStep::Step_ShowGameScratchGuide, false, false, true, false},
      {GuideStep::Step_ShowPuzzleGuide, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    GameObject* target = MakeTarget("Target", {100, -200}, {240, 120});
    int presses = 0;
    // Only this step's target gets a button of its own, to prove that a focus tap is passed on to
    // it. The target is destroyed before the counter its listener refers to goes out of scope.
    if (c.step == GuideStep::Step_HomePlayGuide)
      target->AddComponent<Platform::Button>()->onClick.AddListener([&presses] { ++presses; });
    guide->ShowEventGuide(c.step, target);
    GuidePanel* panel = WaitForGuide();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GroupOf(c.step)->activeSelf());
    EXPECT_EQ(GuideManager::IsItemShown(target), c.lifted);
    if (c.lifted) {
      // MakeTarget adds no canvas, so one found here was put on by the lift and has to be gone
      // after the tap.
      auto* lift = target->GetComponent<Platform::Canvas>();
      ASSERT_TRUE(lift);
      EXPECT_EQ(lift->sortingLayerName, "Pop3");
      EXPECT_EQ(lift->sortingOrder, 10);
    }
    EXPECT_EQ(SaveManager::IsGuideShown(c.step), c.flagOnShow);
    EXPECT_EQ(panel->mFocusButton->gameObject()->activeSelf(), c.focusButton);
    EXPECT_EQ(panel->mClickButton->gameObject()->activeSelf(), c.clickButton);
    if (c.focusButton) {
      EXPECT_EQ(panel->mFocusButton->transform().size(), (Vector2{240, 120}));
      EXPECT_EQ(panel->mFocusButton->transform().position(), target->transform().position());
      ASSERT_TRUE(Input::Click(panel->mFocusButton->gameObject()));
      EXPECT_EQ(presses, c.step == GuideStep::Step_HomePlayGuide ? 1 : 0) << "the play button is pressed";
      EXPECT_EQ(PanelManager::IsPanelShowing("ScratchPanel"), c.step == GuideStep::Step_ShowGameScratchGuide);
    } else {
      ASSERT_TRUE(Input::Click(panel->mClickButton->gameObject()));
    }
    EXPECT_TRUE(SaveManager::IsGuideShown(c.step)) << "stored by the tap at the latest";
    Application::Step(2);
    EXPECT_FALSE(ShownGuide());
    EXPECT_FALSE(GuideManager::IsItemShown(target));
    EXPECT_FALSE(target->GetComponent<Platform::Canvas>()) << "the added canvas goes again";
    // A ScratchPanel left open by the scratch step would hold back the pointer of the next pass.
    PanelManager::HidePanel("ScratchPanel");
    Platform::Destroy(target);
    // Destruction takes effect with the next frame, so the old target is gone before another of
    // the same name is made.
    Application::Step(1);
  }
}

TEST_F(PointerTest, HoleHandAndGroupFollowTheTarget) {
  GameObject* target = MakeTarget("Prize", {-200, 300}, {160, 100});
  guide->ShowEventGuide(GuideStep::Step_ShowPuzzleGuide, target);
  GuidePanel* panel = WaitForGuide();
  ASSERT_TRUE(panel);
  const Platform::Rect hole = panel->mMaskControl->Hole();
  // The hole is the target plus a fixed margin: 160 + 36 = 196 wide and 100 + 90 = 190 high.
  EXPECT_FLOAT_EQ(hole.width, 160 + 36);
  EXPECT_FLOAT_EQ(hole.height, 100 + 90);
  EXPECT_EQ(panel->mClickFXRoot->transform().position(), target->transform().position());
  ASSERT_TRUE(Input::Click(panel->mFocusButton->gameObject()));
  // Without these frames WaitForGuide could return the puzzle step's panel before it has closed.
  Application::Step(2);

  guide->ShowEventGuide(GuideStep::Step_ClickCashBar, target);
  panel = WaitForGuide();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->mMaskControl->HasHole()) << "the whole screen is dark";
  // For this step the hand sits 100 to the left of the target's centre, while the puzzle step puts
  // it right on the centre.
  EXPECT_EQ(panel->mClickFXRoot->transform().position(), (target->transform().position() + Vector2{-100, 0}));
  ASSERT_TRUE(Input::Click(panel->mClickButton->gameObject()));
}

TEST_F(PointerTest, TheFingerStaysOnTheScreenForTargetsHighAndLow) {
  // One target is near the top edge and one near the bottom, so a finger always drawn on the same
  // side of its target would leave the screen in one of the passes.
  for (float y : {700.f, -880.f}) {
    SCOPED_TRACE(y);
    GameObject* target = MakeTarget("Meter", {300, y}, {300, 120});
    guide->ShowEventGuide(GuideStep::Step_ShowGamePropGuide, target);
    GuidePanel* panel = WaitForGuide();
    ASSERT_TRUE(panel);
    Application::Step(30);
    GameObject* finger = panel->mClickFXRoot->Find("Finger");
    ASSERT_TRUE(finger);
    const auto screen = panel->transform().GetWorldCorners();
    // Corner 0 gives the lower edge of the screen and corner 2 the upper. Only the height is
    // checked.
    for (const Vector2& corner : finger->transform().GetWorldCorners()) {
      EXPECT_GE(corner.y, screen[0].y);
      EXPECT_LE(corner.y, screen[2].y);
    }
    ASSERT_TRUE(Input::Click(panel->mClickButton->gameObject()));
    Application::Step(2);
  }
}

TEST_F(PointerTest, LoweringRestoresACanvasTheTargetAlreadyHad) {
  GameObject* bar = MakeTarget("Bar", {0, 800}, {300, 90});
  auto* own = bar->AddComponent<Platform::Canvas>();
  own->overrideSorting = true;
  own->sortingLayerName = "Base3";
  own->sortingOrder = 2;
  GuideManager::ShowItem(bar);
  EXPECT_EQ(own->sortingLayerName, "Pop3");
  GuideManager::HideItem(bar);
  // The frame lets a pending destroy happen, so the next check would catch a canvas removed by
  // mistake. Only a canvas that the lift added may go.
  Application::Step(1);
  ASSERT_EQ(bar->GetComponent<Platform::Canvas>(), own);
  EXPECT_EQ(own->sortingLayerName, "Base3");
  EXPECT_EQ(own->sortingOrder, 2);
  EXPECT_TRUE(own->overrideSorting);
}

TEST_F(PointerTest, TheBoxPointerShowsOncePerRunAndItsTapOpensTheBox) {
  StartRound(1);
  // Rewards dealt at the start could include a box, which would become the target before the two
  // placed here.
  ClearRewards(Board(1));
  BingoTile* first = Board(1).GetTile(3);
  BingoTile* second = Board(1).GetTile(8);
  // No request is made by hand in this test: turning a tile into a box is what asks for the
  // pointer.
  first->SetTileRewardType(BingoExtraRewardType::Box);
  second->SetTileRewardType(BingoExtraRewardType::Box);
  EXPECT_EQ(guide->GetGameBoxTrans(), first->gameObject()) << "the first box is the target; it stays registered";
  GuidePanel* panel = WaitForGuide();
  ASSERT_TRUE(panel);
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ShowGameBoxGuide);
  EXPECT_EQ(GuidePanel::target(), first->gameObject());
  // The explanation sits 200 above the target, centred.
  EXPECT_NEAR(panel->mStepShowGameBox->transform().position().y, first->transform().position().y + 200, 0.01);
  ASSERT_TRUE(Input::Click(panel->mFocusButton->gameObject()));
  // The tap on the focus button reaches the tile in the same call, so the box is opening before
  // any frame runs.
  EXPECT_TRUE(first->IsBoxOpening());
  RunFor(1.5);
  EXPECT_TRUE(SaveManager::IsGuideShown(GuideStep::Step_ShowGameBoxGuide)) << "opening the box stores the flag";
  // Later boxes of this run ask for no pointer.
  RunFor(2);
  // The second tile is still an unopened box, so the silence comes from the once-per-run rule and
  // not from a lack of targets.
  EXPECT_FALSE(ShownGuide());
}
