/*
 * Checks the general helpers of Extension: weighted choice, mapping of seed bytes to an index,
 * random names, reordering, splitting of long text, and ranges. Deterministic helpers get exact
 * inputs at their boundaries. Random ones are called many times, with the results gathered in a
 * set, so that a value that is never reached shows up as well as one that should not occur. Two
 * tests seed the engine's generator first to make their draws repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Extension.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

using namespace BINGO;

TEST(Extension, PickByWeightSkipsZerosAndChoosesNothingAtTheTotal) {
  struct Case {
    std::vector<float> weights;
    float r;
    int want;
  };
  // An entry wins when r is strictly below the running total of the weights. For {1, 2, 3} the
  // totals are 1, 3 and 6: r = 1 is not below 1 but is below 3, so index 1 wins, r = 3 gives index
  // 2, and r = 6 is below none and gives -1. A zero weight never raises the total, so it can't win
  // even at r = 0.
  const Case cases[] = {
      {{0, 0, 5}, 0.f, 2},  {{0, 0, 5}, 4.99f, 2}, {{0, 0, 5}, 5.f, -1}, {{0, 0, 0}, 0.f, -1},
      {{1, 2, 3}, 0.f, 0},  {{1, 2, 3}, 1.f, 1},   {{1, 2, 3}, 2.99f, 1}, {{1, 2, 3}, 3.f, 2},
      {{1, 2, 3}, 6.f, -1}, {{}, 0.f, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Extension::PickByWeight(c.weights, c.r), c.want) << c.r;
}

TEST(Extension, DoItByWeightRunsTheChosenEntryOnly) {
  Platform::Random::InitState(7);
  const std::vector<float> weights{0, 0, 5};
  std::vector<std::string> calls;
  const std::vector<std::function<void()>> actions{[&] { calls.push_back("a0"); }, [&] { calls.push_back("a1"); },
                                                   [&] { calls.push_back("a2"); }};
  // Three copies of one callback that records the index it receives, so the test sees which index
  // was passed as well as that a call was made.
  const std::vector<std::function<void(int)>> withIndex(3, [&](int i) { calls.push_back("i" + std::to_string(i)); });
  for (int n = 0; n < 50; ++n) {
    calls.clear();
    const int chosen = Extension::DoItByWeight(weights, actions, withIndex);
    // r == total is possible but rare; then nothing runs.
    if (chosen < 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    // Only entry 2 has weight. Its plain action runs first, then its indexed one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "i2"}));
  }
  calls.clear();
  EXPECT_EQ(Extension::DoItByWeight(std::vector<float>{0, 0}, actions, withIndex), -1);
  EXPECT_TRUE(calls.empty());
  // The only weight is at index 3 but there are three actions, so the choice points past the list
  // and must throw.
  EXPECT_THROW(Extension::DoItByWeight(std::vector<float>{0, 0, 0, 1}, actions), std::out_of_range);
}

TEST(Extension, SeedIndexStaysInRangeAtTheExtremes) {
  auto bytesOf = [](uint64_t v) {
    std::array<uint8_t, 8> b{};
    // Byte 0 is the lowest, so 0x4000000000000000 becomes seven zero bytes followed by 0x40.
    for (int i = 0; i < 8; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    return b;
  };
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0), 62), 0);
  // At the largest magnitude the ratio is 1 and the scaled result would be 62, so it has to be
  // held at the last index, 61.
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0x7FFFFFFFFFFFFFFFULL), 62), 61);
  // As a signed 64-bit number this is the minimum, whose magnitude has no signed 64-bit
  // counterpart; it still has to give a valid index.
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0x8000000000000000ULL), 62), 61);
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0x8000000000000001ULL), 62), 61);
  // 2^62 / (2^63 - 1) is a little above one half: exact arithmetic gives 5, not 4.
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0x4000000000000000ULL), 10), 5);
  // -(2^62) reads as the same magnitude.
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0xC000000000000000ULL), 10), 5);
  EXPECT_EQ(Extension::SeedIndex(bytesOf(0x7FFFFFFFFFFFFFFEULL), 1), 0);
  EXPECT_THROW(Extension::SeedIndex(bytesOf(1), 0), std::invalid_argument);

  std::set<int> seen;
  for (int n = 0; n < 2000; ++n) {
    const int i = Extension::SetRandomSeeds(7);
    ASSERT_GE(i, 0);
    ASSERT_LT(i, 7);
    seen.insert(i);
  }
  // With 2000 draws over seven values, missing one by chance is practically impossible.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_THROW(Extension::SetRandomSeeds(0), std::invalid_argument);
}

TEST(Extension, GenerateRandomNumberUsesTheAlphabet) {
  const std::string name = Extension::GenerateRandomNumber(5);
  ASSERT_EQ(name.size(), 5u);
  for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
  EXPECT_EQ(Extension::GenerateRandomNumber(0), "");
}

TEST(Extension, RandListItemsNeverMovesTheFirstItemButLast) {
  const std::vector<std::string> list{"a", "b", "c"};
  std::set<std::vector<std::string>> seen;
  for (int n = 0; n < 200; ++n) seen.insert(Extension::RandListItems(list));
  // "a" ends up last in each result while "b" and "c" may take either order, so two of the six
  // permutations occur.
  EXPECT_EQ(seen, (std::set<std::vector<std::string>>{{"c", "b", "a"}, {"b", "c", "a"}}));
  EXPECT_TRUE(Extension::RandListItems(std::vector<int>{}).empty());
  EXPECT_EQ(Extension::RandListItems(std::vector<int>{9}), std::vector<int>{9});
}

TEST(Extension, CutLongStrSplitsAfterALineFeedAndDropsAThirdPiece) {
  const std::string line(14999, 'x');
  // Piece 0 reaches 15000 with its line feed; piece 1 gets the rest.
  auto two = Extension::CutLongStr(line + "\n" + "tail");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].size(), 15000u);
  EXPECT_EQ(two[1], "tail");

  // A piece over the length goes on until its next line feed.
  auto longer = Extension::CutLongStr(std::string(20000, 'y') + "\nz");
  // The text is not cut in the middle of a line: 20000 characters plus the line feed stay together
  // in piece 0.
  EXPECT_EQ(longer[0].size(), 20001u);
  EXPECT_EQ(longer[1], "z");

  std::vector<std::string> logged;
  // The sink holds a reference to the local vector, so it has to be cleared before this test
  // returns.
  Platform::Log::AddSink([&](Platform::Log::Level, const std::string& text) { logged.push_back(text); });
  auto cut = Extension::CutLongStr(line + "\n" + line + "\n" + "dropped");
  Platform::Log::ClearSinks();
  EXPECT_EQ(cut[0].size(), 15000u);
  EXPECT_EQ(cut[1].size(), 15000u);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "--------------------------2  15000    15000");

  auto empty = Extension::CutLongStr("");
  // Even empty text gives two pieces, so a caller can read both without checking the size.
  EXPECT_EQ(empty, (std::vector<std::string>{"", ""}));
}

TEST(Extension, RangesAndRandomNumbersIncludeBothEnds) {
  // For BelongToRange the lower bound is inside and the upper one outside; GetRandNum below can
  // return both of its bounds.
  EXPECT_TRUE(Extension::BelongToRange(5, 5, 10));
  EXPECT_FALSE(Extension::BelongToRange(10, 5, 10));
  EXPECT_FALSE(Extension::BelongToRange(4, 5, 10));
  Platform::Random::InitState(3);
  std::set<int> seen;
  for (int n = 0; n < 300; ++n) seen.insert(Extension::GetRandNum(1, 3));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  // Forming an exclusive bound as max + 1 in int would overflow here.
  EXPECT_EQ(Extension::GetRandNum(2147483647, 2147483647), 2147483647);
  for (int n = 0; n < 100; ++n) {
    const float f = Extension::GetRandNum(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
  }
}
