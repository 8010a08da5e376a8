// The Bezier path and its endless mover, and the reel strip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "widgets/BezierMove.h"
#include "widgets/EasySlot.h"

using namespace V_Module;
using Platform::Application;
using Platform::GameObject;
using Platform::Vector2;

namespace {

std::vector<Vector2> Points(int n) {
  std::vector<Vector2> out;
  for (int i = 0; i < n; ++i) out.push_back({100.f * i, i % 2 ? 300.f : 0.f});
  return out;
}

}  // namespace

TEST(BezierPath, GroupsOfFourPointsShareThePointCountAndTheLastPointEndsThePath) {
  struct Case {
    int points, segments, pathPoints;
  };
  // The cases fit segments = points / 3 and 50 / segments samples a curve, at least one, in
  // integer division. Seven points give 2 curves of 25 and the end point, 51; 160 give 53 curves,
  // where 50 / 53 is 0 and is raised to 1, so 53 + 1 = 54. Six points also count 2 segments, but
  // the second would need index 6, so only 25 + 1 remain.
  const Case cases[] = {
      {7, 2, 51},    // two curves of 25 points, then the end point
      {4, 1, 51},    // one curve of 50
      {6, 2, 26},    // only 0-3 is a whole curve
      {160, 53, 54}, // more curves than points to share: one point each
  };
  for (const auto& c : cases) {
    BezierPath path;
    const auto points = Points(c.points);
    path.CreateCurve(points);
    EXPECT_EQ(path.segments, c.segments) << c.points;
    ASSERT_EQ(static_cast<int>(path.pathPoints.size()), c.pathPoints) << c.points;
    EXPECT_EQ(path.pathPoints.front(), points.front());
    EXPECT_EQ(path.pathPoints.back(), points.back());
  }
  BezierPath seven;
  const auto points = Points(7);
  seven.CreateCurve(points);
  // The first curve takes samples 0 to 24 and stops short of its own end, so point 3 appears once,
  // as the first sample of the second curve.
  EXPECT_EQ(seven.pathPoints[25], points[3]) << "the second curve starts on the shared point";
  // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8 + 1/8 and y = 3/8 + 3/8.
  const Vector2 mid = BezierPath::BezierPathCalculation({0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 0.5f);
  EXPECT_FLOAT_EQ(mid.y, 0.75f);
  seven.DeletePath();
  EXPECT_TRUE(seven.pathPoints.empty());
}

TEST(BezierPath, FewerThanFourPointsMakeNoCurveAndNoFault) {
  for (int n = 0; n < 4; ++n) {
    BezierPath path;
    // Below four points the path is the given points themselves, so no points give an empty path.
    path.CreateCurve(Points(n));
    EXPECT_EQ(path.segments, 0) << n;
    EXPECT_EQ(path.pathPoints, Points(n)) << n;
  }
}

namespace {

class BezierMoveTest : public EngineTest {
 protected:
  // A mover and its control points, all children of `screen`.
  BezierMove* Make(GameObject* screen, const std::vector<Vector2>& at) {
    auto* mover = GameObject::Create("Sparkle", screen)->AddComponent<BezierMove>();
    for (size_t i = 0; i < at.size(); ++i) {
      auto* point = GameObject::Create("P" + std::to_string(i), screen);
      point->transform().anchoredPosition = at[i];
      mover->mBezierPoints.emplace_back(point);
    }
    return mover;
  }
  Vector2 At(BezierMove* mover) { return mover->transform().anchoredPosition; }
};

}  // namespace

TEST_F(BezierMoveTest, ItLapsThePathInItsTimeForEverAlsoOnAScreenThatPopsInFromNothing) {
  auto* screen = GameObject::Create("Screen");
  // Scale 0 collapses every child's world position onto one point, so the path has to come from
  // anchored positions, which the scale leaves alone.
  screen->transform().localScale = {0, 0};  // a pop-up's show animation starts at scale 0
  auto* mover = Make(screen, {{-300, 0}, {-300, 400}, {300, 400}, {300, 0}});
  Application::Step();
  screen->transform().localScale = {1, 1};
  ASSERT_EQ(mover->path.pathPoints.size(), 51u);
  EXPECT_EQ(mover->path.pathPoints.front(), (Vector2{-300, 0}));
  EXPECT_EQ(mover->path.pathPoints.back(), (Vector2{300, 0}));

  // The checks fit a lap of 8 s: half way at 4 s, near the end at 7.9 s, restarted at 8.1 s, and
  // in a fourth lap at 24.1 s.
  const double start = Platform::Time::time;
  float highest = -1;
  Application::RunUntil(
      [&] {
        highest = std::max(highest, At(mover).y);
        return Platform::Time::time - start >= 4;
      },
      5);
  EXPECT_NEAR(At(mover).x, 0, 10) << "half way along a symmetric arch";
  EXPECT_NEAR(highest, 300, 5) << "the arch's top";
  Application::RunFor(3.9);
  EXPECT_NEAR(At(mover).x, 300, 20);
  Application::RunFor(0.2);
  EXPECT_LT(At(mover).x, -250) << "a new lap from the start";
  Application::RunFor(16);
  EXPECT_GT(std::abs(At(mover).x - 300) + std::abs(At(mover).y), 1) << "still moving";
}

// With two points the mover goes straight between them, so 4 s of an 8 s lap is x = 100. One point
// is taken as the position, and none leaves the mover where it was.
TEST_F(BezierMoveTest, TooFewPointsMoveAlongTheGivenPointsOrStay) {
  auto* screen = GameObject::Create("Screen");
  auto* none = Make(screen, {});
  auto* one = Make(screen, {{50, 60}});
  auto* two = Make(screen, {{0, 0}, {200, 0}});
  Application::Step();
  Application::RunFor(4);
  EXPECT_EQ(At(none), (Vector2{0, 0}));
  EXPECT_EQ(At(one), (Vector2{50, 60}));
  EXPECT_NEAR(At(two).x, 100, 2);
}

namespace {

class EasySlotTest : public EngineTest {
 protected:
  // A window of one item's height over a strip of `items` items 100 apart.
  EasySlot* Make(int items) {
    auto* window = GameObject::Create("Window");
    // A 100-high item centred in 140 leaves 20 on either side, which is where the 20.01 limit on a
    // resting item comes from.
    window->transform().sizeDelta = {100, 140};
    auto* strip = GameObject::Create("Strip", window);
    for (int i = 0; i < items; ++i) {
      auto* item = GameObject::Create("Item" + std::to_string(i), strip);
      item->transform().sizeDelta = {100, 100};
      // Items stack upwards from 0, so the strip has to move down to bring one into the window:
      // item 3 is centred at strip y = -300.
      item->transform().anchoredPosition = {0, 100.f * i};
    }
    auto* slot = window->AddComponent<EasySlot>();
    slot->mContent = strip;
    slot->OnSpinStart.AddListener([this] { ++starts; });
    slot->OnSpinEnd.AddListener([this] { ++ends; });
    return slot;
  }
  // Where item `i`'s centre stands in the window.
  static float ItemY(EasySlot* slot, int i) {
    return slot->mContent->transform().anchoredPosition.y + slot->mContent->GetChild(i)->transform().anchoredPosition.y;
  }
  double SecondsToStop(EasySlot* slot) {
    const double start = Platform::Time::time;
    Application::RunUntil([&] { return !slot->IsSpinning(); }, 10);
    return Platform::Time::time - start;
  }
  int starts = 0, ends = 0;
};

}  // namespace

TEST_F(EasySlotTest, ASpinRunsTwoCyclesThenRestsOnTheResultInsideTheWindow) {
  auto* slot = Make(5);
  const double t0 = Platform::Time::time;
  slot->StartSpin(3);
  EXPECT_TRUE(slot->IsSpinning());
  EXPECT_EQ(starts, 1);
  slot->StartSpin(1);  // ignored while spinning
  EXPECT_EQ(starts, 1);
  float lowest = 0;
  Application::RunUntil(
      [&] {
        // The lowest position is kept over all polled frames, so the check does not depend on
        // where the strip stands at 1.99 s.
        lowest = std::min(lowest, slot->mContent->transform().anchoredPosition.y);
        return Platform::Time::time - t0 >= 1.99;
      },
      3);
  EXPECT_LT(lowest, -480) << "a whole cycle of five items";
  SecondsToStop(slot);
  EXPECT_NEAR(Platform::Time::time - t0, 4.7, 0.05) << "2 s, 0.7 s and 2 s";
  EXPECT_EQ(ends, 1);
  EXPECT_LE(std::abs(ItemY(slot, 3)), 20.01f) << "item 3 rests inside the window";

  // Speed 2 halves the whole run: 4.7 / 2 = 2.35 s.
  slot->mSpeed = 2;
  slot->StartSpin(99);  // clamped to the last item
  EXPECT_EQ(starts, 1) << "the listeners were one-shot";
  EXPECT_NEAR(SecondsToStop(slot), 2.35, 0.05);
  EXPECT_EQ(ends, 1);
  EXPECT_LE(std::abs(ItemY(slot, 4)), 20.01f);
}

TEST_F(EasySlotTest, AnEmptyStripDoesNotSpin) {
  auto* slot = Make(0);
  // With no child to rest on, the spin is refused before the start event.
  slot->StartSpin(0);
  EXPECT_FALSE(slot->IsSpinning());
  EXPECT_EQ(starts, 0);
}
