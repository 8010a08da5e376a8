/*
 * Lays out marked-up text with a real font and checks line breaks, truncation, line heights and
 * best-fit sizing. Expected limits are derived from measured words and lines, so the layout tests
 * do not depend on the font's exact metrics.
 */
#include "UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

using namespace Platform;

namespace {

class TextLayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    font = Font::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_NE(font, nullptr);
  }
  // A maxWidth or maxHeight of -1 sets no limit in that direction.
  TextLayoutResult Lay(const std::string& markup, float maxWidth, float maxHeight = -1, float spacing = 1) {
    return LayOutText({font.get(), RichText::Parse(markup), Color::White(), 20, 1, spacing, maxWidth, maxHeight});
  }
  std::shared_ptr<Font> font;
};

std::string LineText(const TextLine& l) {
  std::string s;
  for (auto& p : l.pieces) s += p.text;
  return s;
}

}  // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsNewlines) {
  const float word = Lay("aaaa", -1).width;
  // Two and a half words leave room for two words and the space between them, but not for a third.
  // The space at the break belongs to neither line.
  auto r = Lay("aaaa aaaa aaaa", word * 2.5f);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(LineText(r.lines[0]), "aaaa aaaa");
  EXPECT_EQ(LineText(r.lines[1]), "aaaa");
  r = Lay("a\n\nb", -1);
  // The empty line between the two newlines counts as a line of its own.
  EXPECT_EQ(r.lines.size(), 3u);
  // A word coloured half way is one word: it never breaks at the tag.
  r = Lay("aaaa aa<color=#FF0000>aa</color>", word * 1.5f);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(LineText(r.lines[1]), "aaaa");
  // The tag splits the word into two pieces by colour, though both stay on one line.
  ASSERT_EQ(r.lines[1].pieces.size(), 2u);
  EXPECT_EQ(r.lines[1].pieces[1].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextLayoutTest, TruncatesLinesThatDoNotFitAndSizeTagsGrowTheLine) {
  const float one = Lay("a", -1).height;
  // Room for 2.2 lines holds two whole ones; the third is dropped and fits reports it.
  auto r = Lay("a\nb\nc", -1, one * 2.2f);
  EXPECT_EQ(r.lines.size(), 2u);
  EXPECT_FALSE(r.fits);
  EXPECT_GT(Lay("a<size=40>b</size>", -1).height, one * 1.5f);
  EXPECT_GT(Lay("a\nb", -1, -1, 2).height, Lay("a\nb", -1).height);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  auto* o = GameObject::Create("t", MakeCanvas("c"));
  o->transform().sizeDelta = {300, 60};
  auto* t = o->AddComponent<Text>();
  t->font = font;
  t->text = "fit me in";
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 10;
  t->resizeTextMaxSize = 200;
  ASSERT_TRUE(UIRenderer::CreateOffscreen(1080, 1920));  // one pixel per canvas unit
  UIRenderer::RenderNow();
  // Valid only after a render, which is when the best-fit size is picked.
  const int size = t->cachedFontSize();
  EXPECT_GT(size, 10);
  EXPECT_LT(size, 200);
  t->fontSize = size;
  // With best fit off, PreferredSize measures at the fontSize given, so the chosen size and a
  // larger one can be compared against the 300 x 60 box.
  t->resizeTextForBestFit = false;
  const Vector2 fits = t->PreferredSize();
  t->fontSize = size + 2;
  const Vector2 bigger = t->PreferredSize();
  EXPECT_TRUE(fits.x <= 300 && fits.y <= 60);
  // Passing either limit is enough to rule the larger size out.
  EXPECT_TRUE(bigger.x > 300 || bigger.y > 60);
}
