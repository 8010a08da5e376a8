// How each reward kind is shown: board or permanent counter, roll speed and format, roll
// amount, fly target, and the icon count of a prize-puzzle claim.
#include <gtest/gtest.h>

#include <cmath>

#include "rewards/RewardDisplayRules.h"

using namespace BINGO;

// Each row fixes the counter, speed, format and roll amount for one kind at one offset, so a new
// kind needs a row here to be covered.
TEST(RewardDisplayRules, BoardStyleAndRollByKind) {
  struct Case {
    RewardType type;
    double offset;
    bool counter;
    float speed;
    const char* format;
    double roll;
  };
  // Cash kinds are counted in cents and roll in dollars, so an offset of 250 rolls by 2.5. Gold
  // and scratch cards drop the fraction (50.9 rolls by 50), while iPhone14 keeps it (2.1 rolls by
  // 2.1).
  const Case cases[] = {
      {RewardType::Gold, 50, true, 5.5f, "{0:N0}", 50},
      {RewardType::Gold, 50.9, true, 5.5f, "{0:N0}", 50},
      {RewardType::Cash, 250, true, 5.5f, "${0:N2}", 2.5},
      {RewardType::Amazon, 125, true, 5.5f, "${0:N2}", 1.25},
      {RewardType::Walmart, 100, true, 5.5f, "${0:N2}", 1},
      {RewardType::ScratchCard, 150.5, true, 1.1f, "{0:N0}", 150},
      {RewardType::BingoBall, 3, true, 0.11f, "{0:N0}", 3},
      {RewardType::BingoCard, 10, false, 1.1f, "{0:N0}", 10},
      {RewardType::iPhone14, 0.5, false, 0.11f, "{0:N1}", 0.5},
      {RewardType::iPhone14, 2.1, false, 0.11f, "{0:N1}", 2.1},
      {RewardType::iPhone14, 0.1, false, 0.11f, "{0:N1}", 0.1},
      {RewardType::iPhone14, 2, false, 0.11f, "{0:N0}", 2},
      {RewardType::AppleWatchSE, 1.2, false, 0.11f, "{0:N1}", 1.2},
      {RewardType::BingoCard_120, 3, false, 0.11f, "{0:N0}", 3},
      {RewardType::LuckyPuzzle, 0, false, 0.11f, "{0:N0}", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(RewardTypeName(c.type));
    EXPECT_EQ(HasPermanentCounter(c.type), c.counter);
    // The floored offset stands in as the total, so here a decimal in the format can come from the
    // gain alone: 2.1 gives a total of 2, yet its row expects {0:N1}.
    const auto style = BoardRollStyleFor(c.type, c.offset, std::floor(c.offset));
    EXPECT_FLOAT_EQ(style.speed, c.speed);
    EXPECT_EQ(style.format, c.format);
    EXPECT_DOUBLE_EQ(BoardRollOffset(c.type, c.offset), c.roll);
  }
}

// The format depends on gain and total together. A gain of 1 on 10.8 needs the decimal, since
// {0:N0} would round the total to 11; with a total of 11 both numbers are whole.
TEST(RewardDisplayRules, AWholeGainOnAFractionalTotalStillShowsTheTenth) {
  EXPECT_EQ(BoardRollStyleFor(RewardType::iPhone14, 1, 10.8).format, "{0:N1}");
  EXPECT_EQ(BoardRollStyleFor(RewardType::iPhone14, 1, 11).format, "{0:N0}");
}

TEST(RewardDisplayRules, FlyTargets) {
  EXPECT_EQ(FlyTargetOf(RewardType::Gold), FlyTarget::Gold);
  for (auto t : {RewardType::Cash, RewardType::Amazon, RewardType::Walmart}) EXPECT_EQ(FlyTargetOf(t), FlyTarget::Cash);
  EXPECT_EQ(FlyTargetOf(RewardType::ScratchCard), FlyTarget::ScratchCard);
  EXPECT_EQ(FlyTargetOf(RewardType::BingoBall), FlyTarget::Ball);
  for (auto t : {RewardType::BingoCard, RewardType::iPhone14, RewardType::LuckyPuzzle, RewardType::BingoCard_120}) {
    EXPECT_EQ(FlyTargetOf(t), FlyTarget::Board);
    EXPECT_FALSE(HasFixedFlyTarget(t));
  }
}

TEST(RewardDisplayRules, TitlePrizeIconsAndFlooring) {
  // The count rounds up and stops at 30: 29.2 gives 30 by rounding, 45.5 by the cap, 0.3 gives one
  // icon and zero gives none.
  const std::pair<float, int> icons[] = {{45.5f, 30}, {30.f, 30}, {30.1f, 30}, {29.2f, 30}, {0.3f, 1}, {1.f, 1}, {0.f, 0}};
  for (auto [count, n] : icons) EXPECT_EQ(TitlePrizeIconCount(count), n) << count;
  EXPECT_EQ(FlooredCount(2.5), 2);
  EXPECT_EQ(FlooredCount(-2.5), -3) << "spending floors down";
  EXPECT_EQ(FlooredCount(300), 300);
}
