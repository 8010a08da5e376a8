// The pointers the home screen asks for when it is made.
#include "ScreensFixture.h"
#include "bingo/guide/GuideManager.h"
#include "bingo/guide/GuidePanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "screens/HomePanel.h"

using BINGO::GuidePanel;
using BINGO::GuideStep;
using BINGO::HomePanel;
using BINGO::PanelManager;
using BINGO::SaveManager;
using Platform::Application;

namespace {

// Starts each test with the tutorial done, the guide step set and a GuideManager running for one
// frame. The home screen is left to the tests, because the flags they set must be in place before
// it is made.
class HomeGuidesTest : public ScreensTest {
 public:
  void SetUp() override {
    ScreensTest::SetUp();
    FinishTutorial();
    SaveManager::UpdateGameGuideStep(GuideStep::Step_BackHomeGuide);
    Platform::GameObject::Create("Guide")->AddComponent<BINGO::GuideManager>();
    Application::Step(1);
  }
  // Returns the pointer panel as soon as it shows, or null after 5 seconds without one. A test
  // that expects no pointer therefore waits out the full 5 seconds.
  static GuidePanel* WaitForPointer() {
    Application::RunUntil([] { return PanelManager::IsPanelShowing("GuidePanel"); }, 5);
    return PanelManager::IsPanelShowing("GuidePanel") ? static_cast<GuidePanel*>(PanelManager::GetPanel("GuidePanel"))
                                                      : nullptr;
  }
};

}  // namespace

// The prize feature unlocks in the tutorial round, before the home screen exists.
TEST_F(HomeGuidesTest, APrizeFeatureUnlockedEarlierPointsAtItsButtonBeforeThePlayPointer) {
  // Both pointers are left outstanding, so the test shows which one goes first and not merely that
  // one appears.
  SaveManager::SetGuideShown(GuideStep::Step_HomePlayGuide, false);
  SaveManager::SetIsPrize(true);
  HomePanel* home = Show<HomePanel>("HomePanel");
  ASSERT_TRUE(home);
  GuidePanel* pointer = WaitForPointer();
  ASSERT_TRUE(pointer);
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_ShowPuzzleGuide);
  EXPECT_TRUE(home->m_LuckyRewardsButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Platform::Input::Click(pointer->mFocusButton->gameObject()));
  // The first pointer must be gone before the next wait, which would otherwise return at once with
  // the old panel.
  Application::RunUntil([] { return !PanelManager::IsPanelShowing("GuidePanel"); }, 2);
  EXPECT_TRUE(SaveManager::IsGuideShown(GuideStep::Step_ShowPuzzleGuide));
  ASSERT_TRUE(WaitForPointer());
  EXPECT_EQ(GuidePanel::guideStep(), GuideStep::Step_HomePlayGuide);
}

TEST_F(HomeGuidesTest, APrizePointerShownBeforeIsNotAskedAgain) {
  SaveManager::SetIsPrize(true);
  // Only this flag differs from a player who is still owed the prize pointer.
  SaveManager::SetGuideShown(GuideStep::Step_ShowPuzzleGuide, true);
  ASSERT_TRUE(Show<HomePanel>("HomePanel"));
  EXPECT_FALSE(WaitForPointer());
}
