/*
 * Checks the seeded generator and the static Random wrapper through fixed seeds, so each run sees
 * the same numbers and a failure can be repeated. The exact sequence is pinned first, then replay
 * from a saved state, then the integer and float ranges at their edges and in bulk. Integer ranges
 * exclude their upper bound, while the float checks allow it. The last test ties the shared
 * generator to a private one with the same seed.
 */
#include "platform/system/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace Platform {
namespace {

// Pinned values from an independent xoshiro128** (SplitMix64-seeded) implementation; they
// must never change, or saved bot runs and golden tests would replay differently.
TEST(RandomGenerator, SeedGivesThePinnedSequence) {
  const std::pair<int, std::vector<uint32_t>> cases[] = {
      {42, {0x69e85a2a, 0xf843fad0, 0x0105185f, 0x8a1f1ea6, 0xa66be2a9}},
      {0, {0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405, 0x5c95a8da}},
      {-1, {0x13bdbe29, 0x894d4f2d, 0xa2d85227, 0x68a9dbc8, 0x013843e3}},
  };
  for (const auto& [seed, expected] : cases) {
    SCOPED_TRACE(seed);
    RandomGenerator g(seed);
    for (uint32_t value : expected) EXPECT_EQ(g.NextUInt32(), value);
  }
  RandomGenerator g(42);
  // Also pins how raw outputs map to a range: a different reduction would keep the raw values
  // above but change these rolls.
  std::vector<int> dice;
  for (int i = 0; i < 10; ++i) dice.push_back(g.Range(1, 7));
  EXPECT_EQ(dice, (std::vector<int>{5, 3, 6, 3, 6, 5, 6, 6, 1, 6}));
}

TEST(RandomGenerator, ReseedingAndStateRestoreReplay) {
  RandomGenerator g(7);
  g.NextUInt32();
  // Taken after one draw, so the restore has to resume mid-sequence rather than restart from the
  // seed.
  const auto saved = g.State();
  std::vector<uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(g.NextUInt32());
  g.SetState(saved);
  for (uint32_t v : first) EXPECT_EQ(g.NextUInt32(), v);

  g.InitState(7);
  RandomGenerator other(7);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.NextUInt32(), other.NextUInt32());
  RandomGenerator different(8);
  EXPECT_NE(RandomGenerator(7).NextUInt32(), different.NextUInt32());
}

TEST(RandomGenerator, ZeroStateIsNotAccepted) {
  RandomGenerator g(1);
  // An all-zero state is a fixed point of xoshiro and would yield zeros forever. Four draws are
  // combined because a single zero is a legal output.
  g.SetState({0, 0, 0, 0});
  uint32_t any = 0;
  for (int i = 0; i < 4; ++i) any |= g.NextUInt32();
  EXPECT_NE(any, 0u);
}

TEST(RandomGenerator, IntRangeEdges) {
  RandomGenerator g(3);
  EXPECT_EQ(g.Range(5, 5), 5);
  EXPECT_EQ(g.Range(5, 3), 5);
  // An empty or reversed range gives the minimum. Here max - min would overflow an int.
  EXPECT_EQ(g.Range(INT_MAX, INT_MIN), INT_MAX);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(g.Range(-4, -3), -4);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 10000; ++i) {
    // The span is 2^32 - 1, which fits only in unsigned arithmetic.
    const int v = g.Range(INT_MIN, INT_MAX);
    EXPECT_NE(v, INT_MAX);
    sawMin |= v < INT_MIN / 2;
    sawMax |= v > INT_MAX / 2;
  }
  EXPECT_TRUE(sawMin && sawMax);
}

TEST(RandomGenerator, IntRangeIsUniform) {
  RandomGenerator g(11);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) {
    const int v = g.Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    ++counts[v + 3];
  }
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);

  // A span of 3 * 2^30: plain modulo would make the lowest third come up half the time.
  int low = 0;
  const int n = 30000;
  // 2^32 is one span plus 2^30 left over, and modulo would fold that remainder onto the lowest
  // third: 2 parts in 4.
  for (int i = 0; i < n; ++i) low += g.Range(INT_MIN, 1 << 30) < INT_MIN + (1 << 30);
  EXPECT_NEAR(static_cast<double>(low) / n, 1.0 / 3, 0.02);
}

TEST(RandomGenerator, FloatsStayInsideTheirBounds) {
  RandomGenerator g(5);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = g.Value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = g.Range(-2.5f, 7.25f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 7.25f);
    // Unlike the integer version, reversed float bounds still give a value between the two.
    const float reversed = g.Range(1.f, 0.f);
    ASSERT_GE(reversed, 0.f);
    ASSERT_LE(reversed, 1.f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(g.Range(3.f, 3.f), 3.f);
}

TEST(Random, SharedGeneratorFollowsItsSeed) {
  Random::InitState(1234);
  std::vector<int> a;
  for (int i = 0; i < 5; ++i) a.push_back(Random::Range(0, 1000));
  const float f = Random::Value();

  RandomGenerator same(1234);
  for (int v : a) EXPECT_EQ(same.Range(0, 1000), v);
  // Matches only if both generators have used up the same number of outputs on the five integers.
  EXPECT_EQ(same.Value(), f);
}

}  // namespace
}  // namespace Platform
