/*
 * Checks the global Clock in its two modes: a fixed time that moves only through Advance and Tick,
 * and system time plus an offset. Set enters the first mode and UseSystem the second. Since the
 * mode outlasts a test, the fixture returns to system time after each one.
 */
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace Platform {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, SetClockStaysPutUntilMoved) {
  const DateTime start(2024, 5, 1, 23, 59, 0);
  Clock::Set(start);
  EXPECT_TRUE(Clock::IsFixed());
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Clock::Now(), start);

  Clock::Advance(120);
  EXPECT_EQ(Clock::Now(), DateTime(2024, 5, 2, 0, 1, 0));
  // The 365 days span 29 February 2024, so 2 May 2024 goes back to 3 May 2023, not 2 May.
  Clock::Advance(-TimeSpan::FromDays(365));
  EXPECT_EQ(Clock::Now(), DateTime(2023, 5, 3, 0, 1, 0));
}

TEST_F(ClockTest, FrameTicksAddUpExactly) {
  const DateTime start(2024, 1, 1);
  Clock::Set(start);
  // 1/120 s is not a whole number of ticks; the remainder must carry over.
  for (int i = 0; i < 120 * 60; ++i) Clock::Tick(1.0 / 120);
  // 120 * 60 steps of 1/120 s make exactly one minute; rounding each step by itself would drift.
  EXPECT_EQ(Clock::Now(), start.AddMinutes(1));
  for (int i = 0; i < 3; ++i) Clock::Tick(1.0 / 3);
  EXPECT_EQ(Clock::Now(), start.AddMinutes(1).AddSeconds(1));
  // A full day of frames still lands on the tick.
  for (int i = 0; i < 120 * 86400; ++i) Clock::Tick(1.0 / 120);
  EXPECT_EQ(Clock::Now(), start.AddDays(1).AddMinutes(1).AddSeconds(1));
  EXPECT_THROW(Clock::Tick(std::nan("")), std::invalid_argument);
  // The rejected NaN must not have touched the time or the carried remainder.
  EXPECT_EQ(Clock::Now(), start.AddDays(1).AddMinutes(1).AddSeconds(1));
}

TEST_F(ClockTest, SystemClockFollowsRealTimeWithAnOffset) {
  Clock::UseSystem();
  EXPECT_FALSE(Clock::IsFixed());
  EXPECT_LT((Clock::Now() - DateTime::NowLocalSystem()).Duration().TotalSeconds(), 1.0);

  Clock::Tick(3600);  // the real clock moves itself
  EXPECT_LT((Clock::Now() - DateTime::NowLocalSystem()).Duration().TotalSeconds(), 1.0);

  Clock::Advance(TimeSpan::FromDays(1));
  // The tolerance of 1e-4 days is about 8.6 s, ample for the gap between the two clock reads.
  EXPECT_NEAR((Clock::Now() - DateTime::NowLocalSystem()).TotalDays(), 1.0, 1e-4);

  const DateTime before = Clock::Now();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GT(Clock::Now(), before);
}

TEST_F(ClockTest, UseSystemDropsTheSetTimeAndTheOffset) {
  // An offset and a fixed time are both put in place, so UseSystem has to clear the two.
  Clock::Advance(TimeSpan::FromDays(30));
  Clock::Set(DateTime(2000, 1, 1));
  Clock::UseSystem();
  EXPECT_LT((Clock::Now() - DateTime::NowLocalSystem()).Duration().TotalSeconds(), 1.0);
}

}  // namespace
}  // namespace Platform
