// The rules of a round that need no screen: draws, cards, start rewards, lines, calling
// order and the cash wheel rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bingo/BallDrawState.h"
#include "bingo/BingoDraw.h"
#include "bingo/CardStackStates.h"
#include "bingo/CashWheelRule.h"
#include "bingo/GuideTables.h"
#include "bingo/LineCheck.h"

using namespace BINGO;

namespace {

// Runs the rules on plain values, with no scene or clock. BallDrawState::Prepare splits the
// numbers 1 to 75 into drawn and left out, BingoDraw fills cards and start rewards from that
// split, and LineCheck counts lines on a bit mask of daubed tiles. Most random tests build their
// generator from a fixed seed and pass it on from step to step, so a failure repeats exactly.
// Where chance decides, many seeds are tried and the shares are compared within a tolerance.
int CountOfType(const std::vector<int>& nums, BingoNumType t) {
  return static_cast<int>(std::count_if(nums.begin(), nums.end(), [t](int n) { return GetBingoNumType(n) == t; }));
}

// Sets bit t for tile t, so {0, 2} gives 5. Tiles run from 0 to 24, which fits in 32 bits.
uint32_t MaskOf(std::initializer_list<int> tiles) {
  uint32_t m = 0;
  for (int t : tiles) m |= 1u << t;
  return m;
}

}  // namespace

TEST(BingoNum, ColumnsAndOutOfRange) {
  // Each column spans 15 numbers, so the edges are tested in pairs: 15 is still B and 16 is
  // already I. Numbers below 1 fall into B and numbers above 75 into O.
  const std::pair<int, BingoNumType> cases[] = {{-3, BingoNumType::B}, {0, BingoNumType::B}, {1, BingoNumType::B},
                                                {15, BingoNumType::B}, {16, BingoNumType::I}, {30, BingoNumType::I},
                                                {31, BingoNumType::N}, {45, BingoNumType::N}, {46, BingoNumType::G},
                                                {60, BingoNumType::G}, {61, BingoNumType::O}, {75, BingoNumType::O},
                                                {99, BingoNumType::O}};
  for (auto [num, type] : cases) EXPECT_EQ(GetBingoNumType(num), type) << num;
}

TEST(NormalDraw, FivePerColumnToppedUpAndPartitioned) {
  // One state object serves all the sizes and seeds, so Prepare must clear what the previous draw
  // left behind.
  BallDrawState state;
  for (int maxBalls : {0, 10, 25, 26, 40, 60, 75, 90}) {
    for (int seed = 1; seed <= 30; ++seed) {
      Platform::RandomGenerator rng(seed);
      state.Prepare(false, maxBalls, rng);
      const auto& sel = state.mSelectedNums;
      // Sizes outside the range are clamped: 0 and 10 give 25 balls, 90 gives 75. The least is 25
      // because five columns get at least five balls each.
      EXPECT_EQ(static_cast<int>(sel.size()), std::clamp(maxBalls, 25, 75)) << maxBalls;
      for (int t = 0; t < 5; ++t) EXPECT_GE(CountOfType(sel, static_cast<BingoNumType>(t)), 5);
      std::set<int> all(sel.begin(), sel.end());
      EXPECT_EQ(all.size(), sel.size()) << "the draw repeats a number";
      // insert reports false for a number already in the set, which would mean that it was both
      // drawn and left out.
      for (int n : state.mNotSelectedNum) EXPECT_TRUE(all.insert(n).second) << n << " both drawn and left out";
      EXPECT_EQ(all.size(), 75u);
      // The left-out numbers stay in order, which the binary search in the extra-ball test relies
      // on.
      EXPECT_TRUE(std::is_sorted(state.mNotSelectedNum.begin(), state.mNotSelectedNum.end()));
      EXPECT_TRUE(state.mShownNums.empty());
    }
  }
}

TEST(NormalDraw, OrderIsShuffled) {
  BallDrawState state;
  Platform::RandomGenerator rng(7);
  state.Prepare(false, 25, rng);
  // Built as B, I, N, G, O five times over; a shuffled draw does not keep that pattern.
  int inPattern = 0;
  // An unshuffled draw would match at all 25 places, while a random one matches at about 5. The
  // limit of 20 leaves wide room for chance.
  for (int i = 0; i < 25; ++i) inPattern += GetBingoNumType(state.mSelectedNums[i]) == static_cast<BingoNumType>(i % 5);
  EXPECT_LT(inPattern, 20);
}

TEST(CardNumbers, DrawnShareFollowsTheBands) {
  // Below 0.65 gives 3, from 0.65 up to 0.9 gives 4, and from 0.9 up to 1 gives 5. Exactly 1 lies
  // past the last band and falls back to 3.
  const std::pair<float, int> cases[] = {{0.f, 3}, {0.64f, 3}, {0.65f, 4}, {0.89f, 4},
                                         {0.9f, 5}, {0.9999f, 5}, {1.f, 3}};
  for (auto [r, n] : cases) EXPECT_EQ(BingoDraw::DrawnInColumn(r), n) << r;
}

TEST(CardNumbers, ColumnsHoldTheirTypeWithThreeToFiveDrawn) {
  BallDrawState state;
  std::array<int, 6> drawnHistogram{};
  for (int seed = 1; seed <= 400; ++seed) {
    Platform::RandomGenerator rng(seed);
    // Odd seeds draw the minimum of 25, where a column has exactly five drawn numbers to offer;
    // even seeds draw 40.
    state.Prepare(false, seed % 2 ? 25 : 40, rng);
    const auto nums = BingoDraw::CardNumbers(state.mSelectedNums, state.mNotSelectedNum, rng);
    const std::set<int> drawn(state.mSelectedNums.begin(), state.mSelectedNums.end());
    int drawnOnCard = 0;
    for (int c = 0; c < 5; ++c) {
      std::set<int> column;
      int drawnInColumn = 0;
      for (int r = 0; r < 5; ++r) {
        // Cards are stored row by row, so row 2 of column 3 is index 13.
        const int n = nums[r * 5 + c];
        EXPECT_EQ(GetBingoNumType(n), static_cast<BingoNumType>(c)) << n;
        column.insert(n);
        drawnInColumn += drawn.count(n) ? 1 : 0;
      }
      EXPECT_EQ(column.size(), 5u) << "a column repeats a number";
      // ASSERT stops the test before a count out of range is used as an index into the histogram.
      ASSERT_GE(drawnInColumn, 3);
      ASSERT_LE(drawnInColumn, 5);
      ++drawnHistogram[drawnInColumn];
      drawnOnCard += drawnInColumn;
    }
    // Five columns with at least three drawn numbers each.
    EXPECT_GE(drawnOnCard, 15);
  }
  // 2000 columns: about 65 % / 25 % / 10 %.
  EXPECT_NEAR(drawnHistogram[3] / 2000.0, 0.65, 0.05);
  // 400 seeds times 5 columns make the 2000. The shares are the widths of the bands in
  // DrawnInColumn: 0.65, 0.25 and 0.10.
  EXPECT_NEAR(drawnHistogram[4] / 2000.0, 0.25, 0.05);
  EXPECT_NEAR(drawnHistogram[5] / 2000.0, 0.10, 0.04);
}

TEST(CardNumbers, WholeDrawLeavesNothingOutsideAndStillFillsTheCard) {
  BallDrawState state;
  Platform::RandomGenerator rng(3);
  state.Prepare(false, 75, rng);
  // With all 75 numbers drawn, a column that wants only three or four drawn ones finds none left
  // out to add, and must be filled from the draw instead.
  ASSERT_TRUE(state.mNotSelectedNum.empty());
  const auto nums = BingoDraw::CardNumbers(state.mSelectedNums, state.mNotSelectedNum, rng);
  for (int c = 0; c < 5; ++c) {
    std::set<int> column;
    for (int r = 0; r < 5; ++r) column.insert(nums[r * 5 + c]);
    EXPECT_EQ(column.size(), 5u);
    // A 0 would be a cell that was not filled.
    EXPECT_EQ(column.count(0), 0u);
  }
}

TEST(CardNumbers, TwoCardsOfOneRoundDiffer) {
  BallDrawState state;
  Platform::RandomGenerator rng(11);
  state.Prepare(false, 30, rng);
  // Both calls take from the same generator, so the second card continues where the first stopped.
  // Which of the two is made first does not matter for this check.
  EXPECT_NE(BingoDraw::CardNumbers(state.mSelectedNums, state.mNotSelectedNum, rng),
            BingoDraw::CardNumbers(state.mSelectedNums, state.mNotSelectedNum, rng));
}

TEST(StartRewards, FourGoldOrCashTilesOffTheDaubedCentre) {
  std::array<bool, 25> daubed{};
  daubed[kCentreTile] = true;
  int gold = 0, cash = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    Platform::RandomGenerator rng(seed);
    const auto rewards = BingoDraw::StartRewards(daubed, rng);
    EXPECT_EQ(rewards[kCentreTile], BingoExtraRewardType::Null);
    int placed = 0;
    for (auto r : rewards) {
      if (r == BingoExtraRewardType::Null) continue;
      ++placed;
      ASSERT_TRUE(r == BingoExtraRewardType::RandomReward_Gold || r == BingoExtraRewardType::RandomReward_Cash);
      (r == BingoExtraRewardType::RandomReward_Gold ? gold : cash)++;
    }
    EXPECT_EQ(placed, 4);
  }
  // 200 seeds with 4 tiles each make 800 rewards, split about evenly between the two kinds.
  EXPECT_NEAR(gold / 800.0, 0.5, 0.07);
  EXPECT_EQ(gold + cash, 800);
}

TEST(StartRewards, FewerFreeTilesThanKinds) {
  std::array<bool, 25> daubed;
  daubed.fill(true);
  daubed[3] = daubed[17] = false;
  // Two free tiles cannot take four rewards, so both are filled and placing stops there, which
  // leaves 25 - 2 = 23 without one.
  Platform::RandomGenerator rng(5);
  const auto rewards = BingoDraw::StartRewards(daubed, rng);
  EXPECT_EQ(std::count(rewards.begin(), rewards.end(), BingoExtraRewardType::Null), 23);
  EXPECT_NE(rewards[3], BingoExtraRewardType::Null);
  EXPECT_NE(rewards[17], BingoExtraRewardType::Null);
}

TEST(TutorialDraw, CallsTheListedBallsWithRepeats) {
  BallDrawState state;
  Platform::RandomGenerator rng(1);
  // The size of 40 has no effect in the tutorial; the listed balls alone decide the calls.
  state.Prepare(true, 40, rng);
  std::vector<int> calls;
  while (!state.UsedUp()) calls.push_back(state.CallNext());
  EXPECT_EQ(calls, std::vector<int>(GuideTables::guideBallNums.begin(), GuideTables::guideBallNums.end()));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), 16), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), 29), 2);
  EXPECT_EQ(state.mNotSelectedNum.size(), 75u - 25u);
  // A left-out number must not be among those the tutorial calls.
  for (int n : state.mNotSelectedNum) EXPECT_EQ(std::count(calls.begin(), calls.end(), n), 0);
}

TEST(TutorialDraw, CardCompletesItsLinesOnTheListedBalls) {
  // Daub each number as it is called; note which call completes which lines.
  const auto& card = GuideTables::guideBoardTileNums;
  // The centre is daubed from the start, so lines through it need four calls at most.
  uint32_t daubed = 1u << kCentreTile;
  std::vector<std::pair<int, int>> completions;  // (call number, lines)
  for (size_t call = 0; call < GuideTables::guideBallNums.size(); ++call) {
    const int num = GuideTables::guideBallNums[call];
    const auto it = std::find(card.begin(), card.end(), num);
    // A listed ball that is not on the card still takes up a call, so the call numbers below
    // include it.
    if (it == card.end()) continue;
    const int tile = static_cast<int>(it - card.begin());
    if (daubed & (1u << tile)) continue;  // the second call of a daubed number changes nothing
    daubed |= 1u << tile;
    // CountLines looks only at lines through the tile just daubed, so a line is reported at the
    // call that completes it and not again later.
    if (int lines = LineCheck::CountLines(daubed, tile)) completions.emplace_back(static_cast<int>(call) + 1, lines);
  }
  // Guards the four indexed reads below.
  ASSERT_GE(completions.size(), 4u);
  EXPECT_EQ(completions[0], std::make_pair(4, 1));   // main diagonal with 29
  EXPECT_EQ(completions[1], std::make_pair(6, 1));   // four corners with 67
  EXPECT_EQ(completions[2], std::make_pair(8, 1));   // other diagonal with 16
  EXPECT_EQ(completions[3], std::make_pair(11, 1));  // column B with 4
}

TEST(LineCheck, LinesThroughTheDaubedTile) {
  // Tiles are numbered row by row, so a column steps by 5, the main diagonal by 6 and the other
  // diagonal by 4.
  const uint32_t row0 = MaskOf({0, 1, 2, 3, 4});
  const uint32_t col0 = MaskOf({0, 5, 10, 15, 20});
  const uint32_t corners = MaskOf({0, 4, 20, 24});
  const uint32_t diag = MaskOf({0, 6, 12, 18, 24});
  const uint32_t anti = MaskOf({4, 8, 12, 16, 20});
  struct Case {
    const char* what;
    uint32_t daubed;
    int tile;
    int lines;
  };
  const Case cases[] = {
      {"nothing", MaskOf({12}), 12, 0},
      {"corner: row, column and corners", row0 | col0 | corners, 0, 3},
      {"corner with its diagonal too", row0 | col0 | corners | diag, 0, 4},
      {"a line not through the tile is not counted", row0 | MaskOf({7}), 7, 0},
      {"centre: both diagonals", diag | anti, 12, 2},
      {"centre: row, column, diagonals", diag | anti | MaskOf({10, 11, 13, 14, 2, 7, 17, 22}), 12, 4},
      {"all five through a corner", 0x1FFFFFFu, 4, 4},
      {"full card at the corner 24", 0x1FFFFFFu, 24, 4},
      {"side tile: row and column only", 0x1FFFFFFu, 1, 2},
      {"out of range", 0x1FFFFFFu, 25, 0},
  };
  // 0x1FFFFFF has its 25 low bits set, a full card. A corner then lies on its row, its column, one
  // diagonal and the four corners, which makes 4. The centre gets 4 from its row, its column and
  // both diagonals.
  for (const auto& c : cases) {
    std::vector<int> tiles;
    EXPECT_EQ(LineCheck::CountLines(c.daubed, c.tile, &tiles), c.lines) << c.what;
    if (c.lines == 0) {
      // With no completed line, the tile list must stay empty.
      EXPECT_TRUE(tiles.empty()) << c.what;
    }
  }
  std::vector<int> tiles;
  ASSERT_EQ(LineCheck::CountLines(row0 | col0 | corners, 0, &tiles), 3);
  // The completed lines are appended whole, in the order row, column, corners. Tile 0 appears
  // three times, so a caller must expect repeats.
  EXPECT_EQ(tiles, (std::vector<int>{0, 1, 2, 3, 4, 0, 5, 10, 15, 20, 0, 4, 20, 24}));
}

TEST(BallCalling, FromTheEndThenExtraBallsNext) {
  BallDrawState state;
  Platform::RandomGenerator rng(9);
  state.Prepare(false, 30, rng);
  const std::vector<int> draw = state.mSelectedNums;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(state.BallsLeft(), 30 - i);
    // The first call is draw[29] and the thirtieth is draw[0].
    EXPECT_EQ(state.CallNext(), draw[29 - i]);
  }
  EXPECT_TRUE(state.UsedUp());
  // 0 means that nothing is left to call. It is not noted as a called number, as the total of 33
  // at the end confirms.
  EXPECT_EQ(state.CallNext(), 0);
  // Copied first, because AddExtraBalls takes its picks out of this list.
  const std::vector<int> leftOut = state.mNotSelectedNum;
  ASSERT_EQ(state.AddExtraBalls(3, rng), 3);
  EXPECT_EQ(state.BallsLeft(), 3);
  // The new balls sit at the front of the vector, ahead of the 30 already called.
  std::vector<int> picked(state.mSelectedNums.begin(), state.mSelectedNums.begin() + 3);
  for (int n : picked) EXPECT_TRUE(std::binary_search(leftOut.begin(), leftOut.end(), n));
  EXPECT_EQ(state.mNotSelectedNum.size(), leftOut.size() - 3);
  // The last one picked is called first.
  EXPECT_EQ(state.CallNext(), picked[2]);
  EXPECT_EQ(state.CallNext(), picked[1]);
  EXPECT_EQ(state.CallNext(), picked[0]);
  EXPECT_TRUE(state.UsedUp());
  // 30 from the draw and 3 extras.
  EXPECT_EQ(state.mShownNums.size(), 33u);
}

TEST(BallCalling, ExtraBallsNeverMoreThanLeftOut) {
  BallDrawState state;
  Platform::RandomGenerator rng(2);
  state.Prepare(false, 70, rng);
  while (!state.UsedUp()) state.CallNext();
  // A draw of 70 leaves 75 - 70 = 5 out. The return value is the number really added, not the 50
  // asked for.
  EXPECT_EQ(state.AddExtraBalls(50, rng), 5);
  EXPECT_TRUE(state.mNotSelectedNum.empty());
  EXPECT_EQ(state.AddExtraBalls(1, rng), 0);
}

TEST(CashWheelRule, DueEveryThirdFourthOrSixthRound) {
  struct Case {
    int cash;
    int every;
  };
  // The pairs sit on both sides of the limits: below 30000 the wheel is due every 3 rounds, from
  // 30000 every 4, and from 50000 every 6.
  for (auto [cash, every] : {Case{0, 3}, Case{29999, 3}, Case{30000, 4}, Case{49999, 4}, Case{50000, 6}, Case{900000, 6}}) {
    // The count is carried from one round to the next through this variable, so it is reset for a
    // new amount of cash but not inside the loop. With 30000 the wheel is due in rounds 4, 8, 12
    // and 16.
    int times = 0;
    for (int round = 1; round <= 18; ++round)
      EXPECT_EQ(CashWheelRule::CountRound(times, cash), round % every == 0) << cash << " round " << round;
  }
}

TEST(CardStackStates, NamedByThePairOfCounts) {
  struct Case {
    const char* clip;
    int count;
    const char* next;  // nullptr: stays
  };
  // After a transition the second digit of the clip is the count now shown: "12" shows 2, so 4
  // leads to "24" and 2 changes nothing. A name that fits neither form, like "x", also stays.
  const Case cases[] = {{"idle1", 2, "12"}, {"idle1", 4, "14"}, {"idle2", 4, "14"},  // from idle: "1<count>"
                        {"12", 4, "24"},    {"24", 1, "41"},    {"12", 2, nullptr},  // after a transition
                        {"41", 1, nullptr}, {"x", 2, nullptr}};
  for (const auto& c : cases) {
    const auto next = CardStackStates::After(c.clip, c.count);
    if (c.next)
      EXPECT_EQ(next, std::optional<std::string>(c.next)) << c.clip << " -> " << c.count;
    else
      EXPECT_FALSE(next.has_value()) << c.clip << " -> " << c.count;
  }
}
