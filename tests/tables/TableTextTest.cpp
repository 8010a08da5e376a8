/*
 * Checks how raw table text becomes rows of cells, and how single cells become numbers, ranges and
 * reward kinds. ParseTableText drops the first line and splits the others at commas without
 * trimming, so the cell parsers are tried on texts that still carry spaces or a carriage return.
 * The cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "tables/ConvertEnum.h"
#include "tables/TableText.h"

using namespace BINGO;

TEST(TableText, CrLfKeepsTheCarriageReturnInTheLastCellOnly) {
  const TableRows lf = ParseTableText("h1,h2\na,1\nb,2\n");
  const TableRows crlf = ParseTableText("h1,h2\r\na,1\r\nb,2\r\n");
  ASSERT_EQ(lf, (TableRows{{"a", "1"}, {"b", "2"}}));
  ASSERT_EQ(crlf, (TableRows{{"a", "1\r"}, {"b", "2\r"}}));
  EXPECT_EQ(TryParseInt(crlf[1][1]), 2);
}

TEST(TableText, SkipsEmptyAndLoneCrLinesButKeepsASpace) {
  // A row may have fewer cells than the header: the lone space survives as a row with one cell.
  EXPECT_EQ(ParseTableText("header\na,1\n\r\n\n \nb,2"),
            (TableRows{{"a", "1"}, {" "}, {"b", "2"}}));
  EXPECT_TRUE(ParseTableText("only,a,header").empty());
  EXPECT_TRUE(ParseTableText("").empty());
  EXPECT_EQ(ParseTableText("h\na,,"), (TableRows{{"a", "", ""}}));
}

TEST(TableText, RangesAndNumbers) {
  EXPECT_EQ(TryParseIntRange("5~10"), (Vector2Int{5, 10}));
  // A single number stands for both ends, unless the second argument is false.
  EXPECT_EQ(TryParseIntRange("7"), (Vector2Int{7, 7}));
  EXPECT_FALSE(TryParseIntRange("7", false));
  EXPECT_FALSE(TryParseIntRange("5~x"));
  EXPECT_FALSE(TryParseIntRange("1~2~3"));
  EXPECT_EQ(TryParseFloatRange(" 0.5~1.5\r"), (FloatPair{0.5f, 1.5f}));
  EXPECT_FALSE(TryParseInt("1.5"));
  EXPECT_FALSE(TryParseInt(""));
  EXPECT_EQ(TryParseInt(" -3 "), -3);
}

TEST(ConvertEnum, IgnoresCaseAndRejectsOtherTexts) {
  const std::pair<const char*, RewardType> cases[] = {
      {"Cash", RewardType::Cash}, {"CASH", RewardType::Cash}, {"gold", RewardType::Gold},
      {"ScratchCard", RewardType::ScratchCard}, {"bingocard", RewardType::BingoCard},
      {"Amazon", RewardType::Amazon}, {"WALMART", RewardType::Walmart},
      {"iPhone14", RewardType::iPhone14}, {"LuckyPuzzle", RewardType::LuckyPuzzle}};
  for (const auto& [text, kind] : cases) {
    RewardType parsed = RewardType::Null;
    EXPECT_TRUE(ConvertEnum::TryParse(text, parsed)) << text;
    EXPECT_EQ(parsed, kind) << text;
  }
  for (const char* text : {"Bingo Card", "Cash\r", "AppleMacBook", "", "Null"}) {
    // Starting from Gold shows that a failed parse writes Null instead of leaving the old value.
    RewardType parsed = RewardType::Gold;
    EXPECT_FALSE(ConvertEnum::TryParse(text, parsed)) << text;
    EXPECT_EQ(parsed, RewardType::Null);
  }
}
