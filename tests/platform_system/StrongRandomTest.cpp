/*
 * Checks the unseeded random source by statistics, since its output cannot be pinned; the
 * tolerances are wide enough that a chance failure is negligible.
 */
#include "platform/system/StrongRandom.h"

#include <gtest/gtest.h>

#include <bitset>
#include <climits>

namespace Platform {
namespace {

TEST(StrongRandom, BytesCoverEveryValue) {
  EXPECT_TRUE(StrongRandom::Bytes(0).empty());
  const auto bytes = StrongRandom::Bytes(1 << 16);
  ASSERT_EQ(bytes.size(), 1u << 16);
  std::bitset<256> seen;
  // Each value is expected about 256 times in 65536 bytes, so one that never shows up means a real
  // gap.
  for (uint8_t b : bytes) seen.set(b);
  EXPECT_TRUE(seen.all());
  EXPECT_NE(StrongRandom::Bytes(32), StrongRandom::Bytes(32));
}

TEST(StrongRandom, NextIntStaysInRangeWithoutBias) {
  EXPECT_EQ(StrongRandom::NextInt(9, 9), 9);
  EXPECT_EQ(StrongRandom::NextInt(9, 1), 9);
  int counts[5] = {};
  for (int i = 0; i < 20000; ++i) {
    const int v = StrongRandom::NextInt(10, 15);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 15);
    ++counts[v - 10];
  }
  // 20000 draws over 5 values average 4000 each, with a standard deviation near 57.
  for (int c : counts) EXPECT_NEAR(c, 4000, 400);

  // A span of 3 * 2^30: plain modulo would make the lowest third come up half the time.
  int low = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) low += StrongRandom::NextInt(INT_MIN, 1 << 30) < INT_MIN + (1 << 30);
  EXPECT_NEAR(static_cast<double>(low) / n, 1.0 / 3, 0.03);
}

}  // namespace
}  // namespace Platform
