// The loading screen while the loading has failed: the template's message and retry button
// in place of the bar, a retry a player can press, and the bar back while it runs.
#include "ScreensFixture.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "widgets/Progress.h"

namespace {

using BINGO::LoadingFailure;
using BINGO::LoadingPanel;

TEST_F(ScreensTest, AFailedLoadingShowsTheMessageAndRetryInPlaceOfTheBar) {
  auto* loading = Show<LoadingPanel>("LoadingPanel");
  ASSERT_TRUE(loading && loading->mRetryButton && loading->mProgress);
  Platform::Application::Step(2);
  EXPECT_FALSE(LoadingPanel::ShownFailureMessage());
  EXPECT_FALSE(Platform::Input::Click(loading->mRetryButton->gameObject())) << "no retry while loading";

  int retries = 0;
  LoadingFailure::Report("the init file cannot be read: test", [&retries] { ++retries; });
  Platform::Application::Step(1);
  const auto message = LoadingPanel::ShownFailureMessage();
  ASSERT_TRUE(message);
  EXPECT_FALSE(message->empty());
  EXPECT_EQ(message->find("init file"), std::string::npos) << "the player is not shown the cause";
  EXPECT_FALSE(loading->mProgress->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Logged("loading failed: the init file cannot be read: test"));

  ASSERT_TRUE(Platform::Input::Click(loading->mRetryButton->gameObject()));
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(LoadingFailure::HasFailed());
  Platform::Application::Step(1);
  EXPECT_FALSE(LoadingPanel::ShownFailureMessage());
  EXPECT_TRUE(loading->mProgress->gameObject()->activeInHierarchy());

  // The retried loading completes: the screen goes on as after any loading.
  BINGO::ConfigManager::DisclaimerConfig().startTime = Platform::Clock::Now().AddDays(-1).ToString();
  loading->SetValue(1);
  EXPECT_TRUE(Platform::Application::RunUntil([] { return BINGO::PanelManager::IsPanelShowing("DisclaimerPanel"); }, 3));
}

// The launch's own screen, for a failure before the start scene exists: a canvas with the
// loading screen, which shows the failure reported before it was built.
TEST_F(ScreensTest, TheLaunchFailureScreenShowsAFailureReportedBeforeIt) {
  int retries = 0;
  LoadingFailure::Report("launch stopped: test", [&retries] { ++retries; });
  auto* screen = Platform::Instantiate("LaunchFailureScreen");
  ASSERT_TRUE(screen);
  Platform::Application::Step(2);
  ASSERT_TRUE(LoadingPanel::ShownFailureMessage());
  auto* loading = screen->GetComponentInChildren<LoadingPanel>();
  ASSERT_TRUE(loading && loading->mRetryButton);
  ASSERT_TRUE(Platform::Input::Click(loading->mRetryButton->gameObject()));
  EXPECT_EQ(retries, 1);
}

}  // namespace
