/*
 * Builds the shipped start template on a running engine and checks the demo screen twice: driven
 * by simulated clicks and drags, then left to play by itself. The fixture starts the engine before
 * it registers the components and loads the default font, because the template needs both. Input
 * goes in through Platform::Input, frames advance with Application::Step or RunFor, and the
 * results are read from the screen's own fields and counters.
 */
#include <gtest/gtest.h>

#include "app/demo/DemoScreen.h"
#include "app/Program.h"
#include "app/AppRegistration.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Input.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/Text.h"
#include "support/GameHarness.h"

using namespace Platform;

class DemoScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::StartEngine(BINGO_DATA_DIR);
    App::RegisterAll();
    Font::SetDefault(Resources::Load<Font>("Fonts/DejaVuSans"));
  }
  void TearDown() override { TestSupport::StopEngine(); }
};

TEST_F(DemoScreenTest, TheShippedDemoBuildsAndReactsToClicksAndScratches) {
  GameObject* root = Instantiate(App::kStartTemplate);
  ASSERT_TRUE(root);
  auto* demo = root->GetComponent<App::DemoScreen>();
  ASSERT_TRUE(demo);
  // Left on, autoplay could click too, and the exact counts of 0 and 1 below would no longer hold.
  demo->autoplayHeadless = false;  // driven by the test instead
  ASSERT_TRUE(demo->mPlayButton && demo->mClicksText && demo->mBurst && demo->mScratch && demo->mScratchText &&
              demo->mStar);
  Application::Step();
  EXPECT_TRUE(demo->mStar->IsInState("Spin")) << "the star's animator clip plays";
  EXPECT_EQ(demo->mClicksText->text, "Clicks: <color=#FFD700>0</color>");

  // The counter and its label are checked straight after the click, while the burst and the Pulse
  // state are given a frame first.
  ASSERT_TRUE(Input::Click(demo->mPlayButton->gameObject()));
  EXPECT_EQ(demo->clicks(), 1);
  EXPECT_EQ(demo->mClicksText->text, "Clicks: <color=#FFD700>1</color>");
  Application::Step();
  EXPECT_GT(demo->mBurst->particleCount(), 0) << "the burst";
  EXPECT_TRUE(demo->mStar->IsInState("Pulse"));
  RectTransform& button = demo->mPlayButton->transform();
  EXPECT_LT(button.localScale.x, 1.f) << "the pop starts small";
  // The peak can fall on any of the 60 frames, so it is remembered as it passes. The final scale
  // alone could not tell an overshoot from a plain ease to 1.
  bool overshot = false;
  for (int i = 0; i < 60; ++i) {
    Application::Step();
    overshot = overshot || button.localScale.x > 1.f;
  }
  EXPECT_TRUE(overshot) << "OutBack goes past the end";
  EXPECT_FLOAT_EQ(button.localScale.x, 1.f);

  const auto c = demo->mScratch->transform().GetWorldCorners();
  // The drag covers the middle 60% of the line between these two corners, in 12 steps. The bounds
  // on the erased part are loose: the stroke must remove something but not nearly everything.
  Input::Drag(Vector2::Lerp(c[0], c[2], 0.2f), Vector2::Lerp(c[0], c[2], 0.8f), 12);
  Application::Step();
  EXPECT_GT(demo->erasedFraction(), 0.05f);
  EXPECT_LT(demo->erasedFraction(), 0.9f);
  // The label shows a rounded whole percentage: an erased fraction of 0.256 reads as 26%.
  EXPECT_EQ(demo->mScratchText->text,
            App::FormatOne("Scratched: <color=#7CFC00>{0}%</color>",
                           std::to_string(static_cast<int>(std::lround(demo->mScratch->erasedFraction() * 100)))));
}

TEST_F(DemoScreenTest, HeadlessTheDemoPlaysByItself) {
  GameObject* root = Instantiate(App::kStartTemplate);
  ASSERT_TRUE(root);
  auto* demo = root->GetComponent<App::DemoScreen>();
  // Nothing is clicked or dragged here, so the clicks and the erased part must come from the
  // screen's own autoplay.
  Application::RunFor(4);
  EXPECT_GE(demo->clicks(), 2);
  EXPECT_GT(demo->erasedFraction(), 0.f);
}
