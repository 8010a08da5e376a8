/*
 * Checks the easing curves as plain functions of a time from 0 to 1, without an engine or a
 * running tween. A table pins single points, a loop over the enum checks both ends of the curves,
 * and fine sampling measures how far some of them swing outside 0 to 1. The last test covers the
 * lookup of an ease by its name.
 */
#include <gtest/gtest.h>

#include "platform/anim/Ease.h"

using namespace Platform;

namespace {

struct Point {
  Ease ease;
  float t;
  float expected;
};

}  // namespace

TEST(Ease, KnownPoints) {
  // The values follow from the curve formulas: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
  // InBounce at 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625 = 0.234375.
  const Point points[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.25f, 0.0761205f},  {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutQuad, 0.25f, 0.4375f},    {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.25f, 0.6614378f},
      {Ease::OutBack, 0.25f, 0.8174097f}, {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutElastic, 0.25f, 0.9116117f}, {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.25f, 0.4726563f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const auto& p : points)
    EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop counts through the enum's numbers, so an ease placed after InOutBounce would not be
  // covered until this bound moves.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
  }
}

TEST(Ease, BackAndElasticOvershoot) {
  float backMax = 0, backMin = 0, elasticMax = 0, biggerElasticMax = 0;
  // Steps of 0.001 land close enough to the peaks for the 1e-3 tolerance below.
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.f;
    backMax = std::max(backMax, Easing::Evaluate(Ease::OutBack, t));
    backMin = std::min(backMin, Easing::Evaluate(Ease::InBack, t));
    elasticMax = std::max(elasticMax, Easing::Evaluate(Ease::OutElastic, t));
    biggerElasticMax = std::max(biggerElasticMax, Easing::Evaluate(Ease::OutElastic, t, 2.f, 0.3f));
    // No overshoot at all is a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, t, 0.f), Easing::Evaluate(Ease::OutCubic, t), 1e-5f);
  }
  EXPECT_NEAR(backMax, 1.1f, 1e-3f) << "the standard overshoot of 1.70158 peaks 10% over";
  EXPECT_NEAR(backMin, -0.1f, 1e-3f);
  EXPECT_NEAR(elasticMax, 1.3731f, 1e-3f);
  EXPECT_GT(biggerElasticMax, elasticMax + 0.2f) << "a larger amplitude swings further";
}

TEST(Ease, Names) {
  EXPECT_EQ(Easing::FromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(Easing::FromName("InOutBounce"), Ease::InOutBounce);
  EXPECT_EQ(Easing::FromName("Linear"), Ease::Linear);
  // The lookup is case-sensitive, and an unknown or empty name gives no ease instead of falling
  // back to a default.
  EXPECT_FALSE(Easing::FromName("outback"));
  EXPECT_FALSE(Easing::FromName(""));
}
