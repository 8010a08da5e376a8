/*
 * Checks how markup is split into runs of text, each with an optional colour and size, and how
 * tags that cannot be read stay in the text.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using namespace Platform;


namespace {
const Color kRed{1, 0, 0, 1};
// The tag's alpha byte 80 is hexadecimal, so 128 of 255 and not exactly 0.5.
const Color kGreenHalf{0, 1, 0, 128 / 255.f};
}  // namespace

TEST(RichText, ParsesColourAndSizeTagsNested) {
  struct Case {
    const char* markup;
    std::vector<RichText::Run> runs;
  };
  // An empty option means that no open tag sets it. Closing a tag goes back to the value around
  // it: in the nested case the last "r" is red again after the green "g".
  const std::vector<Case> cases = {
      {"plain", {{"plain", {}, {}}}},
      {"a<color=#FF0000>b</color>c", {{"a", {}, {}}, {"b", kRed, {}}, {"c", {}, {}}}},
      {"<color=#00FF0080>x</color>", {{"x", kGreenHalf, {}}}},
      {"<size=50>big <color=#ff0000>red</color></size>!",
       {{"big ", {}, 50.f}, {"red", kRed, 50.f}, {"!", {}, {}}}},
      {"<color=#FF0000>r<color=#00FF0080>g</color>r</color>", {{"r", kRed, {}}, {"g", kGreenHalf, {}}, {"r", kRed, {}}}},
      {"<color=red>n</color>", {{"n", kRed, {}}}},
      {"<size=\"30\">q</size>", {{"q", {}, 30.f}}},
      {"<color=#FF0000>open to the end", {{"open to the end", kRed, {}}}},
  };
  for (auto& c : cases) EXPECT_EQ(RichText::Parse(c.markup), c.runs) << c.markup;
}

TEST(RichText, MalformedTagsStayAsText) {
  // Each string must come back as one unstyled run, so a rejected tag may not even split the text.
  for (const char* markup : {"<b>bold</b>", "1 < 2 > 0", "<color=#GG0000>x", "<color=#FF00>x", "</color>x",
                             "<size=abc>x", "<size=-3>x", "<size=>x", "trailing <", "<color=notacolour>x"}) {
    const auto runs = RichText::Parse(markup);
    ASSERT_EQ(runs.size(), 1u) << markup;
    EXPECT_EQ(runs[0].text, markup);
    EXPECT_FALSE(runs[0].color.has_value()) << markup;
    EXPECT_FALSE(runs[0].size.has_value()) << markup;
  }
  EXPECT_EQ(RichText::StripTags("<size=20>1</size><color=#FFFFFF>2</color>3"), "123");
}
