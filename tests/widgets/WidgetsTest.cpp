/*
 * Drives three widgets through engine frames and checks what they show and when they report: a
 * number that rolls to its end, a progress bar with two labels, and a label that scrolls when it
 * is wider than its mask. Each has a fixture that builds the objects and wires the fields; the
 * roll and bar fixtures also measure a run, in frames or in engine seconds. The tests start a
 * move, step the engine until an event or a state arrives, then compare values, texts and event
 * counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Font.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "widgets/LongObjSlider.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"

using namespace V_Module;
using Platform::Application;
using Platform::GameObject;

namespace {

class RollNumTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* go = GameObject::Create("Roll");
    roll = go->AddComponent<RollNum>();
    roll->mNum = go->AddComponent<Platform::Text>();
    roll->OnRollStart.AddListener([this] { ++starts; });
    // frames is raised only after Step returns, so an entry made during a step is one below what
    // FramesToEnd returns; the tests use the size of ends, not its entries.
    roll->OnRollEnd.AddListener([this] { ends.push_back(frames); });
  }
  // Steps until the roll ends; returns the frames it took.
  int FramesToEnd(int limit = 1000) {
    frames = 0;
    const size_t before = ends.size();
    // The limit ends the loop when no end event comes, and the frame check then fails with 1000.
    while (ends.size() == before && frames < limit) {
      Application::Step();
      ++frames;
    }
    return frames;
  }
  RollNum* roll = nullptr;
  int starts = 0;
  int frames = 0;
  std::vector<int> ends;
};

}  // namespace

TEST_F(RollNumTest, FrameStepsLandExactlyOnTheEndInEitherDirection) {
  struct Case {
    const char* format;
    float from, step, end;
    int frames;
    const char* text;
  };
  // A roll takes the distance over the step, rounded up and at least one frame: 1000 / 55.5 is
  // 18.02, so 19, and 90 / 30 is 3. A step past the end is cut to it, so 0 + 5.5 shows 2.50.
  const Case cases[] = {
      {"${0:N2}", 0.f, 5.5f, 2.5f, 1, "$2.50"},      // a settlement cash gain of 250 cents
      {"{0:N0}", 0.f, 55.5f, 1000.f, 19, "1,000"},   // a gold gain of 1000
      {"{0:N0}", 100.f, 30.f, 10.f, 3, "10"},        // counting down
      {"{0}", 1.f, 0.1f, 1.f, 1, "1"},               // no change: one frame
      {"+{0:N0}", 0.f, 0.7f, 2.f, 3, "+2"},
  };
  for (const auto& c : cases) {
    roll->SetNumFormat(c.format);
    roll->SetNum(c.from);
    roll->SetRollStepPerFrame(c.step);
    roll->StartRollEnd(c.end);
    EXPECT_EQ(FramesToEnd(), c.frames) << c.format << " " << c.end;
    EXPECT_EQ(roll->num, c.end);
    EXPECT_EQ(roll->GetRollText(), c.text);
  }
  EXPECT_EQ(starts, 5);
  EXPECT_EQ(ends.size(), 5u);
}

TEST_F(RollNumTest, ANewFrameRollReplacesTheRunningOneAndATimedRollRunsItsTime) {
  roll->SetNumFormat("{0:N0}");
  roll->SetRollStepPerFrame(1);
  roll->StartRollEnd(100);
  Application::Step(5);
  EXPECT_EQ(roll->num, 5);
  roll->StartRollOffset(-3);  // from 5 to 2
  EXPECT_EQ(FramesToEnd(), 3);
  // Ten more frames would move the number if the roll to 100 were still running beside the new
  // one.
  Application::Step(10);
  EXPECT_EQ(roll->num, 2);
  EXPECT_EQ(ends.size(), 1u);  // the replaced roll never ended

  roll->StartRollEnd(1000, 1.f);
  Application::RunFor(0.5);
  EXPECT_GT(roll->num, 2);
  EXPECT_LT(roll->num, 1000);
  Application::RunFor(0.52);
  EXPECT_EQ(roll->num, 1000);
  EXPECT_EQ(roll->GetRollText(), "1,000");
  EXPECT_EQ(ends.size(), 2u);
}

namespace {

class ProgressTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* go = GameObject::Create("Bar");
    go->SetActive(false);
    bar = go->AddComponent<Progress>();
    bar->mProgressSlider = go->AddComponent<Platform::Slider>();
    bar->mProgressDivideText = GameObject::Create("Divide", go)->AddComponent<Platform::Text>();
    bar->mProgressRatioText = GameObject::Create("Ratio", go)->AddComponent<Platform::Text>();
    bar->mDivideFormat = "{0:N0}/{1:N0}";
    bar->mShowDivideContent = true;
    bar->mRatioFormat = "{0:N2}";
    go->SetActive(true);
  }
  // Counts from its own call, so call it straight after the move starts.
  double SecondsToEnd() {
    bool ended = false;
    bar->OnEnd.AddListener([&] { ended = true; });
    const double start = Platform::Time::time;
    Application::RunUntil([&] { return ended; }, 10);
    return Platform::Time::time - start;
  }
  Progress* bar = nullptr;
};

}  // namespace

TEST_F(ProgressTest, LabelsFollowTheirFlagsAndTheBar) {
  EXPECT_TRUE(bar->mProgressDivideText->gameObject()->activeSelf());
  EXPECT_FALSE(bar->mProgressRatioText->gameObject()->activeSelf());
  bar->SetMaxValue(36);
  // true sets the value at once, with 0.5 * 36 = 18 for the label; false, used in the next test,
  // animates.
  bar->SetSliderValue(0.5f, true);
  EXPECT_EQ(bar->mProgressDivideText->text, "18/36");
  EXPECT_EQ(bar->mProgressRatioText->text, "0.50");
  // The labels are not rewritten: 0.25 would read 9/36.
  bar->InitSlider(0.25f);  // the bar alone
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  EXPECT_EQ(bar->mProgressDivideText->text, "18/36");
}

TEST_F(ProgressTest, AnimatedMovesTakeDistanceOverSpeedAndCallOneShotsOnce) {
  int starts = 0, ends = 0;
  bar->OnStart.AddListener([&] { ++starts; });
  bar->OnEnd.AddListener([&] { ++ends; });
  bar->SetSliderValue(1.f, false);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(SecondsToEnd(), 1.0, 0.02);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(bar->Value(), 1.f);

  bar->InitSlider(0.25f);
  bar->SetSliderValue(0.5f, false);
  EXPECT_NEAR(SecondsToEnd(), 0.25, 0.02);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);  // cleared after the first move

  // From 0.5 to 0 at speed 2 takes 0.5 / 2 = 0.25 s.
  bar->SetSpeed(2);
  bar->SetSliderValue(0.f, false);
  EXPECT_NEAR(SecondsToEnd(), 0.25, 0.02);
}

namespace {

class LongObjSliderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The label's width depends on a font. The default font is shared state, so TearDown sets it
    // back to none; the assertion keeps the test body from running when the file cannot be loaded.
    Platform::Font::SetDefault(Platform::Font::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    ASSERT_TRUE(Platform::Font::Default());
  }
  void TearDown() override {
    Platform::Font::SetDefault(nullptr);
    EngineTest::TearDown();
  }
  LongObjSlider* Make(const std::string& text, float window) {
    auto* go = GameObject::Create("Slider");
    go->SetActive(false);
    auto* mask = GameObject::Create("Mask", go);
    mask->transform().SetSize({window, 60});
    auto* label = GameObject::Create("Label", mask)->AddComponent<Platform::Text>();
    label->text = text;
    label->horizontalOverflow = Platform::HorizontalWrapMode::Overflow;
    // Anchored and pivoted on the left, the label shows its start at x = 0 and its end at x =
    // -(width - window).
    label->transform().anchorMin = label->transform().anchorMax = {0, 0.5f};
    label->transform().pivot = {0, 0.5f};
    auto* slider = go->AddComponent<LongObjSlider>();
    slider->mMaskTrans = mask;
    slider->mContentText = label;
    go->SetActive(true);
    return slider;
  }
};

}  // namespace

TEST_F(LongObjSliderTest, ALabelThatFitsStaysAndALongOneScrollsBackAndForth) {
  auto* fits = Make("Hi", 800);
  Application::RunFor(2);
  EXPECT_FALSE(fits->isMoving());
  EXPECT_EQ(fits->mContentText->transform().anchoredPosition.x, 0);

  auto* slider = Make("A very long line of text that cannot fit in the small window", 200);
  const float offset = slider->mContentText->transform().size().x - 200;
  ASSERT_GT(offset, 100);
  EXPECT_TRUE(slider->isMoving());
  float lowest = 0;
  bool turned = false, back = false;
  // The limit allows 1 s, two passes at 100 units a second with 0.5 s each, and 1 s to spare: an
  // offset of 300 gives 9 s.
  Application::RunUntil(
      [&] {
        const float x = slider->mContentText->transform().anchoredPosition.x;
        lowest = std::min(lowest, x);
        if (slider->turnDir()) turned = true;
        // turned has to come first, because turnDir is also false before the first turn.
        if (turned && !slider->turnDir()) back = true;
        return back;
      },
      1 + 2 * (offset / 100 + 0.5) + 1);
  EXPECT_TRUE(back);
  EXPECT_LE(lowest, -offset);
  EXPECT_GT(lowest, -offset - 2);  // one frame's step past the end at most
  EXPECT_GE(slider->mContentText->transform().anchoredPosition.x, 0);

  slider->SetContentText("short");
  // No frame runs in between, so setting the text must itself stop the move and reset x.
  EXPECT_FALSE(slider->isMoving());
  EXPECT_EQ(slider->mContentText->transform().anchoredPosition.x, 0);
}
