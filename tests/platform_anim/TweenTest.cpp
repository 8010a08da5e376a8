/*
 * Follows single tweens through their life: delay, start, steps, loops, completion and kill, and
 * the ways to end one early. Most tests drive the fixture's value with a linear ease, so the
 * expected number is simply the elapsed share of the duration. Callbacks add to a log or a
 * counter, which shows what fired and in which order. Later tests use the shortcuts for
 * transforms, UI components, paths, punches and shakes, where the tween depends on an object that
 * may be destroyed before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class Tweens : public EngineTest {
 protected:
  float value = 0;
  std::vector<std::string> log;

  // Tweens made here share one value, and a new one begins from whatever the last one left there,
  // so tests that chain them depend on that value.
  TweenHandle Linear(float end, float duration) {
    return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Frames of `step` seconds.
  static void Run(int frames, float step = 0.25f) {
    for (int i = 0; i < frames; ++i) Application::Frame(step);
  }
};

}  // namespace

TEST_F(Tweens, DefaultEaseIsOutQuadAndTheEndFiresCompleteThenKill) {
  auto t = Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 8.f, 1.f)
               .OnComplete([this] { log.push_back("complete"); })
               .OnKill([this] { log.push_back("kill"); });
  Run(1);
  // OutQuad at a quarter of the time is 0.4375, so the value is 3.5 where a linear tween would
  // give 2.
  EXPECT_FLOAT_EQ(value, 8 * 0.4375f);
  EXPECT_TRUE(t.IsPlaying());
  Run(3);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  Run(2);
  EXPECT_EQ(log.size(), 2u) << "nothing more after the end";
  // The handle outlives its tween, and calls on it after the end must neither fail nor bring the
  // tween back.
  t.Kill();
  t.Restart();
  EXPECT_FALSE(t.IsActive()) << "a finished handle stays inert";
}

TEST_F(Tweens, DelayCarriesItsLeftoverIntoTheTween) {
  auto t = Linear(1, 1).SetDelay(0.5f).OnStart([this] { log.push_back("start@" + std::to_string(value)); });
  Application::Frame(0.25f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(value, 0);
  Application::Frame(0.3f);  // 0.05 past the delay
  // The start callback runs before the first write, so it logs 0, although the same frame then
  // moves the value to 0.05.
  EXPECT_EQ(log, (std::vector<std::string>{"start@0.000000"}));
  EXPECT_NEAR(value, 0.05f, 1e-5f);
}

TEST_F(Tweens, YoyoLoopsCarryTheLeftoverAndCountSteps) {
  int steps = 0;
  auto t = Linear(1, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Application::Frame(0.3f);
    seen.push_back(value);
  }
  // 0.3 0.6 0.9 | back 1.2->0.8 1.5->0.5 1.8->0.2 (the frame over the turn keeps its 0.2 s)
  const std::vector<float> expected{0.3f, 0.6f, 0.9f, 0.8f, 0.5f, 0.2f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
  EXPECT_EQ(steps, 1);
  // Ten frames of 0.3 s make 3 s in all, which ends the third loop, a forward one.
  Run(4, 0.3f);
  EXPECT_FLOAT_EQ(value, 1) << "an odd count of yoyo loops ends at the end";
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, RestartAndIncrementalLoops) {
  Linear(2, 1).SetLoops(2, LoopType::Restart);
  // The four frames make 1.2 s, so the second loop is 0.2 s old and the value is 0.2 * 2 = 0.4.
  Run(4, 0.3f);
  EXPECT_NEAR(value, 0.4f, 1e-4f) << "the second loop starts again from the start";
  Run(3, 0.3f);
  EXPECT_FLOAT_EQ(value, 2);
  // The next tween takes its start from here; without the reset it would count up from 2.
  value = 0;
  Linear(1, 0.5f).SetLoops(3, LoopType::Incremental);
  // After 0.75 s one loop of 0.5 s has added 1 and half of the next adds 0.5; the following loops
  // build on that instead of jumping back.
  Run(3);
  EXPECT_NEAR(value, 1.5f, 1e-5f);
  Run(3);
  EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(Tweens, EndlessLoopsRunUntilKilled) {
  auto t = Linear(1, 0.5f).SetLoops(-1);
  // Ten seconds of half-second loops, hence the 20 completed loops below.
  Run(40);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(t.CompletedLoops(), 20);
  t.Kill();
  const float at = value;
  Run(3);
  EXPECT_EQ(value, at);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, KillWithCompleteJumpsToTheEnd) {
  auto a = Linear(5, 1).OnComplete([this] { log.push_back("a.complete"); }).OnKill([this] { log.push_back("a.kill"); });
  Run(1);
  // Passing true writes the end value and fires complete before kill; the plain Kill of b further
  // down leaves its value where it was and fires kill alone.
  a.Kill(true);
  EXPECT_FLOAT_EQ(value, 5);
  float other = 0;
  auto b = Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 5.f, 1.f)
               .OnComplete([this] { log.push_back("b.complete"); })
               .OnKill([this] { log.push_back("b.kill"); });
  Run(1);
  b.Kill();
  EXPECT_LT(other, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"a.complete", "a.kill", "b.kill"}));
}

TEST_F(Tweens, ScaledTweensStopAtTimeScaleZeroUnscaledOnesGoOn) {
  float unscaledValue = 0;
  Linear(1, 1);
  Tween::To<float>([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.f, 1.f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // SetUpdate(true) puts the second tween on unscaled time, so two frames still bring it to 0.5
  // while the first stands still.
  Time::timeScale = 0;
  Run(2);
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaledValue, 0.5f);
}

TEST_F(Tweens, ATweenOnADestroyedObjectStopsWithoutTouchingIt) {
  auto* go = GameObject::Create("box");
  int writes = 0, updates = 0, completes = 0;
  auto t = Tween::To<float>([] { return 0.f; }, [&](float) { ++writes; }, 1.f, 1.f)
               .SetTarget(go)
               .OnComplete([&] { ++completes; })
               .OnUpdate([&] { ++updates; });
  auto move = DOAnchorPos(go->transform(), {100, 0}, 1);
  // One frame before the destruction sets the counts to 1, so any later write or update would show
  // up below.
  Run(1);
  EXPECT_EQ(writes, 1);
  Destroy(go);  // marked now, deleted at the end of the frame
  Run(3);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, KillByObjectTakesItsComponentsTweensToo) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* group = a->AddComponent<CanvasGroup>();
  auto move = DOAnchorPosX(a->transform(), 10, 1);
  auto fade = DOFade(*group, 0, 1);
  auto other = DOScale(b->transform(), 2, 1);
  // The move tween belongs to the transform and the fade to the CanvasGroup, yet both are found
  // through their object; the result is the number of tweens killed.
  EXPECT_EQ(Tween::Kill(a), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 1u);
}

TEST_F(Tweens, FromJumpsAtOnceRelativeCountsFromTheStart) {
  auto* go = GameObject::Create("box");
  go->transform().localScale = {1, 1};
  // From turns the tween round: the given 0 becomes the start and is written at once, and the
  // current scale of 1 becomes the end.
  DOScale(go->transform(), 0, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(go->transform().localScale, (Vector2{0, 0})) << "before any frame";
  Run(2);
  EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-5f);
  Run(2);
  EXPECT_EQ(go->transform().localScale, (Vector2{1, 1}));

  go->transform().anchoredPosition = {10, 20};
  // The end is an offset here: {10, 20} plus {5, 5} gives {15, 25}.
  DOAnchorPos(go->transform(), {5, 5}, 0.5f).SetRelative();
  Run(2);
  EXPECT_EQ(go->transform().anchoredPosition, (Vector2{15, 25}));
}

TEST_F(Tweens, PausePlayRestart) {
  auto t = Linear(1, 1);
  Run(1);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // Paused frames do not count towards the tween's time, so after Play it goes on from 0.25 and
  // not from 0.75.
  Run(2);
  EXPECT_FLOAT_EQ(value, 0.25f);
  t.Play();
  Run(1);
  EXPECT_FLOAT_EQ(value, 0.5f);
  t.Restart();
  EXPECT_FLOAT_EQ(value, 0) << "back at the start at once";
  Run(1);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Tweens, ZeroDurationEndsOnItsFirstFrame) {
  int completes = 0;
  auto t = Linear(7, 0).OnComplete([&] { ++completes; });
  // Even a tween of no length writes nothing when it is made; the end value and the callback wait
  // for the frame.
  EXPECT_EQ(value, 0);
  Application::Step();
  EXPECT_EQ(value, 7);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, IntAndColourValues) {
  int coins = 0;
  Color c = Color::Black();
  Tween::To<int>([&] { return coins; }, [&](int v) { coins = v; }, 10, 1.f).SetEase(Ease::Linear);
  Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0, 1, 0), 1.f).SetEase(Ease::Linear);
  Application::Frame(0.33f);
  // The exact value is 3.3, and the setter gets a whole number.
  EXPECT_EQ(coins, 3);
  EXPECT_NEAR(c.r, 0.33f, 1e-5f);
  EXPECT_NEAR(c.a, 0.67f, 1e-5f);
}

TEST_F(Tweens, CallbacksMayKillThemselvesAndStartOthers) {
  TweenHandle second;
  TweenHandle first = Linear(1, 1);
  first.OnUpdate([&] {
    // By now the first tween has written 0.25 for this frame, and that is where the second one
    // will start from.
    first.Kill();  // from inside its own callback
    second = Linear(3, 0.25f);
  });
  Run(1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FLOAT_EQ(value, 0.25f) << "the new tween starts stepping next frame";
  Run(1);
  EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(Tweens, ResetDropsEveryTween) {
  auto t = Linear(1, 10);
  Run(1);
  // The tween is dropped without being completed, so the next one starts from the 0.025 that one
  // frame left behind.
  Application::Reset();
  EXPECT_FALSE(t.IsActive());
  auto again = Linear(1, 1);
  Run(4);
  EXPECT_FLOAT_EQ(value, 1) << "the tween system comes back after a reset";
}

TEST_F(Tweens, UiShortcuts) {
  auto* go = GameObject::Create("ui");
  auto* group = go->AddComponent<CanvasGroup>();
  auto* image = go->AddComponent<Image>();
  DOFade(*group, 0, 1).SetEase(Ease::Linear);
  DOFade(*image, 0.5f, 1).SetEase(Ease::Linear);
  // This tween and the fade above both write the image's alpha, so the delay holds it back until
  // the fade has ended at 0.5.
  DOColor(*image, Color(0, 0, 0, 0.5f), 1).SetEase(Ease::Linear).SetDelay(1);
  DOFillAmount(*image, 0, 1).SetEase(Ease::Linear);
  Run(2);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(image->color.a, 0.75f);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
  // Two seconds in total: the first covers the fades and the fill, the second the delayed colour.
  Run(6);
  EXPECT_EQ(image->color, Color(0, 0, 0, 0.5f));
  // Destroy only marks the component, so the reference taken from it on the next line is still
  // valid; the frame after that deletes it.
  Destroy(image);
  auto t = DOFillAmount(*image, 1, 1);
  Run(1);
  EXPECT_FALSE(t.IsActive()) << "a tween of a component marked for destruction dies at its first step";
}

TEST_F(Tweens, PathsPassThroughTheirPoints) {
  auto* go = GameObject::Create("ball");
  auto& t = go->transform();
  DOLocalPath(t, {{100, 0}, {100, 100}}, 1, PathType::Linear).SetEase(Ease::Linear);
  // The path begins at the object's position, {0, 0}, which is not in the list: two legs of 100,
  // so half the time ends at the corner.
  Run(2);
  EXPECT_NEAR(t.anchoredPosition.x, 100, 1e-3f);
  EXPECT_NEAR(t.anchoredPosition.y, 0, 1e-3f) << "half of the length is the corner";
  Run(2);
  EXPECT_EQ(t.anchoredPosition, (Vector2{100, 100}));

  t.anchoredPosition = {0, 0};
  const std::vector<Vector2> points{{100, 50}, {200, 0}, {300, 80}};
  // Holds the closest distance to each point so far, starting large so that the first sample
  // replaces it.
  std::vector<float> nearest(points.size(), 1e9f);
  DOLocalPath(t, points, 1).SetEase(Ease::Linear).OnUpdate([&] {
    for (size_t i = 0; i < points.size(); ++i)
      nearest[i] = std::min(nearest[i], Vector2::Distance(t.anchoredPosition, points[i]));
  });
  // The straight legs add up to about 352 units, so a frame moves roughly 1.5 and some sample
  // falls within 2 of each point. The one frame beyond 240 makes up for rounding in the summed
  // time.
  for (int i = 0; i < 241; ++i) Application::Frame(1.f / 240);
  for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(nearest[i], 2.f) << "the spline goes through point " << i;
  EXPECT_NEAR(t.anchoredPosition.x, 300, 1e-3f);
  EXPECT_NEAR(t.anchoredPosition.y, 80, 1e-3f);
}

TEST_F(Tweens, PunchAndShakeReturnToTheStart) {
  auto* go = GameObject::Create("box");
  auto& t = go->transform();
  t.anchoredPosition = {50, 50};
  float maxScale = 1, maxOffset = 0;
  DOPunchScale(t, {0.5f, 0.5f}, 1).OnUpdate([&] { maxScale = std::max(maxScale, t.localScale.x); });
  // The strength is given per axis, so x may stray up to 20 and y up to 10 from the start; the
  // small extra in the checks allows for float rounding.
  DOShakePosition(t, 1, {20, 10}).OnUpdate([&] {
    maxOffset = std::max(maxOffset, std::abs(t.anchoredPosition.x - 50));
    EXPECT_LE(std::abs(t.anchoredPosition.y - 50), 10.001f);
  });
  Run(4);
  EXPECT_GT(maxScale, 1.1f);
  EXPECT_GT(maxOffset, 1.f);
  EXPECT_LE(maxOffset, 20.001f);
  // The last frame must put back the exact start, so these compare without a tolerance.
  EXPECT_EQ(t.localScale, (Vector2{1, 1}));
  EXPECT_EQ(t.anchoredPosition, (Vector2{50, 50}));
}

TEST_F(Tweens, CompletingAnEndlessTweenEndsItsCurrentLoop) {
  int completes = 0;
  auto t = Linear(4, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  // A quarter of the way back from 4 to 0 is 3.
  Run(5);  // 1.25: on the way back
  EXPECT_FLOAT_EQ(value, 3);
  // An endless tween has no last loop to jump to, so the current one decides the final value.
  t.Complete();
  EXPECT_FLOAT_EQ(value, 0) << "the end of a backward loop is the start value";
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}
