/*
 * Compares number and text formatting with fixed expected strings, mostly through tables of result
 * and wanted text. The cases run from the game's own money texts through placeholder formats down
 * to the rounding and shortest-digit routines. Two rounding rules live side by side: formatted
 * text sends halves away from zero, while the RoundHalfEven and RoundToInt helpers send them to
 * the even neighbour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Extension.h"
#include "basics/text/Format.h"
#include "basics/text/NumberFormat.h"

using namespace BINGO;

TEST(Format, GameFormatsOnTheirExamples) {
  struct Case {
    std::string got, want;
  };
  // Cash is given in hundredths, so 12345 reads as 123.45, and a minus sign follows the dollar
  // sign. GroupedScaled(5, 3, 2) takes 5 as 0.005 and rounds it to two decimals, giving 0.01. D2
  // pads the digits without counting the sign, so -5 becomes -05, and it never shortens: 100 stays
  // 100. The lowest int is included because its negation doesn't fit in an int.
  const Case cases[] = {
      {Extension::GetCashText(12345), "$123.45"},
      {Extension::GetCashText(0), "$0.00"},
      {Extension::GetCashText(5), "$0.05"},
      {Extension::GetCashText(-250), "$-2.50"},
      {Extension::GetCashText(123456789), "$1,234,567.89"},  // beyond single precision
      {Extension::GetCashText(-2147483647 - 1), "$-21,474,836.48"},
      {NumberFormat::GroupedScaled(5, 3, 2), "0.01"},
      {Extension::GetGoldText(25000000), "25,000,000"},
      {Extension::GetGoldText(999), "999"},
      {Extension::GetGoldText(-1000), "-1,000"},
      {Format("{0:N1}", 0.25f), "0.3"},
      {Format("{0:N1}", 1234.56), "1,234.6"},
      {Format("{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s", 1, 2, 30, 100), "01d:02h:30m:100s"},
      {Format("{0:D2}", -5), "-05"},
      {Format("{0:N2}s", 1.5f), "1.50s"},
      {Format("{0:N0}", 1234567.0f), "1,234,567"},
      {Format("+{0:N0}", 2.5f), "+3"},
      {Format("{0}/{1}", 3, 36), "3/36"},
      {Format("x{0}", 0.1f), "x0.1"},
      {Format("{0}", 12.5f), "12.5"},
      {Format("{0} {1} {0}", "a", true), "a True a"},
      {Format("{{{0}}}", 7), "{7}"},
      {Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]"},
      {Format("{0:F2}", 1234.5), "1234.50"},
      {Format("{0:N}", 1234), "1,234.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, MidpointsGoAwayFromZeroOnTheShortestDigits) {
  struct Case {
    std::string got, want;
  };
  // Rounding looks at the shortest decimal digits, not at the binary value. The double 1.005 is
  // stored slightly below 1.005, so binary rounding would give 1.00, but its digits give 1.01. It
  // is also done in one step: 0.45 gives 0, not first 0.5 and then 1. A carry may add a digit and
  // a separator, as 999.995 shows.
  const Case cases[] = {
      {NumberFormat::Grouped(0.5f, 0), "1"},
      {NumberFormat::Grouped(1.5f, 0), "2"},
      {NumberFormat::Grouped(2.5f, 0), "3"},
      {NumberFormat::Grouped(-2.5f, 0), "-3"},
      {NumberFormat::Grouped(0.125, 2), "0.13"},
      {NumberFormat::Grouped(2.675f, 2), "2.68"},  // the float reads back as 2.675
      {NumberFormat::Grouped(1.005, 2), "1.01"},
      {NumberFormat::Grouped(0.0049, 2), "0.00"},
      {NumberFormat::Grouped(-0.004f, 2), "0.00"},  // no negative zero
      {NumberFormat::Grouped(999.995, 2), "1,000.00"},
      {NumberFormat::Grouped(9.96, 1), "10.0"},
      {NumberFormat::Grouped(0.95, 0), "1"},
      {NumberFormat::Grouped(0.45, 0), "0"},
      {NumberFormat::Grouped(int64_t{-9223372036854775807LL - 1}, 0), "-9,223,372,036,854,775,808"},
      {NumberFormat::Grouped(std::numeric_limits<float>::quiet_NaN(), 2), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, ShortestTextReadsBackToTheSameValue) {
  struct Case {
    std::string got, want;
  };
  // Large floats switch to an exponent unless their digits are needed: 1e7 becomes 1E+07, while
  // 16777216 has eight significant digits and stays plain. Doubles switch later, between 1e14 and
  // 1e15. On the small side 0.0001 is still plain and 0.000015 is not.
  const Case cases[] = {
      {NumberFormat::Shortest(0.1f), "0.1"},
      {NumberFormat::Shortest(1.0f / 3.0f), "0.33333334"},
      {NumberFormat::Shortest(0.1), "0.1"},
      {NumberFormat::Shortest(100.f), "100"},
      {NumberFormat::Shortest(0.f), "0"},
      {NumberFormat::Shortest(-1.25f), "-1.25"},
      {NumberFormat::Shortest(1234567.f), "1234567"},
      {NumberFormat::Shortest(16777216.f), "16777216"},
      {NumberFormat::Shortest(1e7f), "1E+07"},
      {NumberFormat::Shortest(1e14), "100000000000000"},
      {NumberFormat::Shortest(1e15), "1E+15"},
      {NumberFormat::Shortest(0.0001f), "0.0001"},
      {NumberFormat::Shortest(0.000015f), "1.5E-05"},
      {NumberFormat::Shortest(std::numeric_limits<float>::infinity()), "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // Exact equality is intended: parsing the text must give back the very same float, in plain and
  // in exponent notation.
  for (float f : {0.1f, 1.0f / 3.0f, 123.456f, 1e-7f, 3.4e38f, 0.012f})
    EXPECT_EQ(std::stof(NumberFormat::Shortest(f)), f);
}

TEST(Format, BankersRoundingSendsExactHalvesToEven) {
  EXPECT_EQ(NumberFormat::RoundHalfEven(0.5), 0);
  EXPECT_EQ(NumberFormat::RoundHalfEven(1.5), 2);
  EXPECT_EQ(NumberFormat::RoundHalfEven(2.5), 2);
  EXPECT_EQ(NumberFormat::RoundHalfEven(-2.5), -2);
  EXPECT_EQ(NumberFormat::RoundHalfEven(-3.5), -4);
  // Only an exact half goes to the even side; slightly more than 2.5 rounds up as usual.
  EXPECT_EQ(NumberFormat::RoundHalfEven(2.5000001), 3);
  // 0.125 is exact in binary, so this is a true tie and goes to the even digit 2. Grouped gives
  // "0.13" for the same value.
  EXPECT_EQ(NumberFormat::RoundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(NumberFormat::RoundToInt(3.5f), 4);
  EXPECT_EQ(NumberFormat::RoundToInt(4.5f), 4);
  // The value is far beyond int, where a plain cast would be undefined, so the result is held at
  // the maximum.
  EXPECT_EQ(NumberFormat::RoundToInt(1e20f), 2147483647);
}

TEST(Format, MalformedFormatsAndMissingArgumentsAreErrors) {
  // Indexes start at 0, so one argument can't satisfy {1}.
  EXPECT_THROW(Format("{1}", 1), FormatError);
  EXPECT_THROW(Format("{0", 1), FormatError);
  // A single closing brace is an error; a literal one has to be doubled.
  EXPECT_THROW(Format("a}b"), FormatError);
  EXPECT_THROW(Format("{x}", 1), FormatError);
  // D accepts whole numbers only, and the digit pattern in the next case is not a supported
  // format.
  EXPECT_THROW(Format("{0:D2}", 1.5f), FormatError);
  EXPECT_THROW(Format("{0:0.00}", 1.5f), FormatError);
  EXPECT_EQ(Format("no arguments"), "no arguments");
}
