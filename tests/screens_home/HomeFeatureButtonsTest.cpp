// The home screen's TASKS and SHOP buttons on the shipped template: they come with the second
// game of the day, play their download once with a click each, and show their red dots at
// once after a restart; the task badge follows the reached, unopened tasks.
#include "ScreensFixture.h"
#include "delivery/DownloadPartials.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "screens/HomePanel.h"
#include "widgets/Progress.h"

using namespace BINGO;
using Platform::Application;
using Platform::Input;

namespace {

class HomeFeatureButtonsTest : public ScreensTest {
 protected:
  HomePanel* Home() {
    FinishTutorial();
    auto* home = Show<HomePanel>("HomePanel");
    Application::RunFor(1);  // the show and the pop-ins
    return home;
  }
  static DownloadPartial* PartialOf(const Platform::Ptr<Platform::Button>& button) {
    return button ? button->gameObject()->GetComponent<DownloadPartial>() : nullptr;
  }
  static bool Downloading(const DownloadPartial& p) {
    return p.mMask->activeSelf() && p.mDownloadIcon->activeSelf() && !p.redPoint->activeSelf();
  }
  static bool Downloaded(const DownloadPartial& p) {
    return !p.mMask->activeSelf() && !p.mDownloadIcon->activeSelf() && p.redPoint->activeSelf();
  }
};

TEST_F(HomeFeatureButtonsTest, TheButtonsComeWithTheSecondGameDownloadOnceAndKeepTheirRedDots) {
  HomePanel* home = Home();
  ASSERT_TRUE(home);
  EXPECT_FALSE(home->m_TaskButton->gameObject()->activeSelf());
  SaveManager::UpdateDailyPlayBingoTimes(2);  // the second game of the day starts
  Application::RunFor(1);
  for (const auto* button : {&home->m_TaskButton, &home->m_ShopButton}) {
    ASSERT_TRUE((*button)->gameObject()->activeInHierarchy());
    DownloadPartial* partial = PartialOf(*button);
    ASSERT_TRUE(partial && partial->progress);
    EXPECT_TRUE(Downloading(*partial));
    EXPECT_FALSE(partial->progress->gameObject()->activeSelf());
    ASSERT_TRUE(Input::Click((*button)->gameObject()));
    EXPECT_TRUE(partial->progress->gameObject()->activeInHierarchy()) << "the bar fills on the button";
    Application::RunFor(1);
    EXPECT_NEAR(partial->progress->Value(), 0.5f, 0.02f);
    Application::RunFor(1.1);
    EXPECT_TRUE(Downloaded(*partial));
    EXPECT_FALSE(partial->progress->gameObject()->activeSelf());
  }
  EXPECT_TRUE(SaveManager::IsTaskDownload() && SaveManager::IsShopDownload());
  EXPECT_TRUE(home->m_TaskTip->activeSelf()) << "the 1-game task waits";
  SaveManager::UpdateDailyTaskOpen(0);
  EXPECT_FALSE(home->m_TaskTip->activeSelf());

  Restart();
  home = Home();
  ASSERT_TRUE(home);
  for (const auto* button : {&home->m_TaskButton, &home->m_ShopButton}) {
    ASSERT_TRUE((*button)->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Downloaded(*PartialOf(*button)));
  }
  EXPECT_FALSE(home->m_TaskTip->activeSelf());
}

}  // namespace
