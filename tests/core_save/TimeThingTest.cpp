/*
 * Runs TimeThing on simulated frames and checks when its callbacks fire and what its text shows.
 * Each test builds a timer off stage with MakeTimer, sets its fields and callbacks, and then calls
 * Show, so the timer starts with its settings complete.
 */
#include "core/time/TimeThing.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "tables/TableFixture.h"

using namespace BINGO;

class TimeThingTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Moves the clock along with the frames. Without it an EndTime ahead of Now would never be
    // reached.
    Platform::Application::AddSystem(Platform::FramePhase::Time,
                                     [] { Platform::Clock::Tick(Platform::Time::unscaledDeltaTime); });
  }
  TimeThing* MakeTimer(bool period, bool manual, TimeFormat format = TimeFormat::mm_ss) {
    auto* object = Platform::GameObject::Create("Timer", Platform::GameObject::StagingArea());
    text = Platform::GameObject::Create("Time", object)->AddComponent<Platform::Text>();
    auto* timer = object->AddComponent<TimeThing>();
    timer->mTime = text;
    timer->IsPeriod = period;
    timer->IsManually = manual;
    timer->mTimeFormat = format;
    staged = object;
    return timer;
  }
  void Show() { staged->SetParent(nullptr); }
  Platform::GameObject* staged = nullptr;
  Platform::Text* text = nullptr;
};

TEST_F(TimeThingTest, ACountdownInThePastCallsAtOnceWithoutDelays) {
  TimeThing* timer = MakeTimer(false, false);
  timer->EndTime = Platform::Clock::Now().AddSeconds(-5);
  timer->onceTimeStartDelay = 10;
  timer->onceTimeEndDelay = 10;
  int calls = 0;
  timer->AddTimeEndCallback([&] { ++calls; });
  Show();
  // No frame is run after Show, so the call came at once and both 10 s delays were skipped.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text->text, "00:00");
}

TEST_F(TimeThingTest, ACountdownShowsTheTimeLeftAndCallsAfterItsEndDelay) {
  TimeThing* timer = MakeTimer(false, false);
  timer->EndTime = Platform::Clock::Now().AddSeconds(65);
  timer->onceTimeEndDelay = 1;
  int calls = 0;
  timer->AddTimeEndCallback([&] { ++calls; });
  Show();
  Platform::Application::Step(2);
  // A little of the 65 s has passed, and the part second left is cut off, giving 64 s.
  EXPECT_EQ(text->text, "01:04");
  // The end at 65 s has passed, but the delay holds the call back until 66 s.
  Platform::Application::RunFor(65.5);
  EXPECT_EQ(calls, 0);
  Platform::Application::RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeThingTest, AManualTimerWaitsForItsStart) {
  TimeThing* timer = MakeTimer(true, true);
  int calls = 0;
  timer->AddNewPeriodActivity(0.5f, [&] { ++calls; });
  Show();
  Platform::Application::RunFor(2);
  EXPECT_EQ(calls, 0);
  timer->StartOnceTime();
  timer->StartPeriod();
  // The 0.5 s count from the start, not from Show; the 2 s before it add no calls.
  Platform::Application::RunFor(0.6);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeThingTest, ACycleRunsItsActivitiesInTurn) {
  TimeThing* timer = MakeTimer(true, false);
  std::vector<std::pair<int, double>> calls;
  timer->periodEndDelay = 1;
  // The waits follow one another: calls at 2 s and 2 + 3 = 5 s, the end delay until 6 s, then the
  // first activity again at 8 s.
  timer->AddNewPeriodActivity({{2.f, [&] { calls.push_back({1, Platform::Time::time}); }},
                               {3.f, [&] { calls.push_back({2, Platform::Time::time}); }}});
  Show();
  const double start = Platform::Time::time;
  Platform::Application::RunFor(8.5);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NEAR(calls[0].second - start, 2, 0.05);
  EXPECT_NEAR(calls[1].second - start, 5, 0.05);
  EXPECT_EQ(calls[2].first, 1);
  EXPECT_NEAR(calls[2].second - start, 8, 0.05);
  // The second activity would be due at 11 s, inside the next 5 s, so an unchanged count shows
  // that deactivating stops the cycle.
  staged->SetActive(false);
  Platform::Application::RunFor(5);
  EXPECT_EQ(calls.size(), 3u);
}
