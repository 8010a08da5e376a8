// A card rendered headless and seen through simulated protanopia, deuteranopia and
// tritanopia: a plain, a called and a daubed tile differ in lightness (not only in hue), and
// two columns whose colours such a player confuses carry different shapes once colour-blind-
// safe cues are on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "basics/AccessibilityOptions.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoTile.h"
#include "platform/engine/RectTransform.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"
#include "support/PixelColour.h"
#include "support/DrawOnDemand.h"

namespace {

using Look::Deficiency;
using Platform::Color;
using Platform::UIRenderer;

constexpr Deficiency kDeficiencies[] = {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia};
// Tritanopia is the fallback, so a new deficiency needs its own case here or failure messages will
// carry the wrong name.
const char* NameOf(Deficiency d) {
  return d == Deficiency::Protanopia ? "protanopia" : d == Deficiency::Deuteranopia ? "deuteranopia" : "tritanopia";
}

// Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300, 400)
// give (200, 300). The result is converted because ReadPixel takes screen pixels, not canvas
// units.
Platform::Vector2 ScreenCentre(const Platform::GameObject* o) {
  const auto c = o->transform().GetWorldCorners();
  return UIRenderer::CanvasToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
}

// Measured in screen pixels, so a share of it can be added to a pixel position.
float ScreenWidth(const Platform::GameObject* o) {
  const auto c = o->transform().GetWorldCorners();
  return std::abs(UIRenderer::CanvasToScreen(c[2]).x - UIRenderer::CanvasToScreen(c[0]).x);
}

// The mean of a small patch left of the tile's centre: inside the called highlight and the
// daub, clear of the digits.
Color TileFace(const Platform::GameObject* tile) {
  const Platform::Vector2 c = ScreenCentre(tile);
  // For a tile 100 pixels wide centred at x = 500, x0 is 466. The patch then spans 464 to 468,
  // well inside the left edge at 450.
  const int x0 = static_cast<int>(c.x - 0.34f * ScreenWidth(tile)), y0 = static_cast<int>(c.y);
  Color sum{0, 0, 0, 0};
  int n = 0;
  // Five by five pixels, so n ends at 25. The mean evens out grain and soft edges that a single
  // pixel could hit.
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx, ++n) {
      const Color p = UIRenderer::ReadPixel(x0 + dx, y0 + dy);
      sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, 1};
    }
  return {sum.r / n, sum.g / n, sum.b / n, 1};
}

// The most saturated pixel a header letter draws: its colour as shown.
Color LetterInk(const Platform::GameObject* letter) {
  const auto c = letter->transform().GetWorldCorners();
  const Platform::Vector2 a = UIRenderer::CanvasToScreen(c[0]), b = UIRenderer::CanvasToScreen(c[2]);
  Color best{0, 0, 0, 1};
  double bestChroma = -1;
  // The smaller and larger values are sorted out here, so the scan works whichever way the y axis
  // runs on screen.
  for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
    for (int x = static_cast<int>(std::min(a.x, b.x)) + 4; x < static_cast<int>(std::max(a.x, b.x)) - 4; ++x) {
      const Color p = UIRenderer::ReadPixel(x, y);
      const Look::Lab lab = Look::ToLab(p);
      // Chroma is the distance from grey. Pure white has almost none but gets 40 for its
      // lightness, so it beats a dull edge pixel of 25 and still loses to a strong dark colour of
      // 60.
      const double chroma = std::hypot(lab.a, lab.b) + (lab.L > 80 ? 40 : 0);  // the white N column
      // Starting from -1 lets the first pixel win even if it is grey, and among equals the
      // earliest stays. A box too small to scan returns black.
      if (chroma > bestChroma) bestChroma = chroma, best = p;
    }
  return best;
}

}  // namespace

class ColourVisionTest : public ScreensTest {
 protected:
  // ASSERT cannot be used in a function that returns a value, so a failed card is reported here
  // and callers must still test the pointer for null.
  BINGO::BingoBoard* Card() {
    auto* board = Platform::InstantiateAs<BINGO::BingoBoard>("BingoBoard", canvas);
    EXPECT_TRUE(board);
    Platform::Application::Step(2);
    return board;
  }
};

TEST_F(ColourVisionTest, PlainCalledAndDaubedTilesDifferInLightnessForEveryDeficiency) {
  ASSERT_TRUE(UIRenderer::CreateOffscreen(1080, 1920));
  const TestSupport::DrawOnDemand drawOnDemand;
  BINGO::BingoBoard* board = Card();
  // The size is checked before the tiles are indexed, and && stops at a null board.
  ASSERT_TRUE(board && board->mTiles.size() == 25);
  BINGO::BingoTile& called = *board->mTiles[1];
  BINGO::BingoTile& daubed = *board->mTiles[2];
  ASSERT_TRUE(called.mNotice && daubed.mCheckedObj);
  // The highlight and the daub are switched on directly, each on its own tile, so no round has to
  // be played and tile 0 stays plain.
  called.mNotice->SetActive(true);
  daubed.mCheckedObj->SetActive(true);
  // The pixels show the last drawn frame, so drawing has to come after the switches and before the
  // reads.
  UIRenderer::RenderNow();
  const Color faces[3] = {TileFace(board->mTiles[0]->gameObject()), TileFace(called.gameObject()),
                          TileFace(daubed.gameObject())};
  const char* names[3] = {"plain", "called", "daubed"};
  for (Deficiency d : kDeficiencies)
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) {
        // Three pairs under three deficiencies make nine checks. Only L is compared: 70 against 50
        // passes with 20, while 70 against 60 fails however different the hues are.
        const double dl = std::abs(Look::ToLab(Look::Simulate(faces[i], d)).L - Look::ToLab(Look::Simulate(faces[j], d)).L);
        EXPECT_GE(dl, 15) << names[i] << " and " << names[j] << " tiles under " << NameOf(d);
      }
}

TEST_F(ColourVisionTest, ColumnsAPlayerCannotTellApartByColourCarryDifferentShapes) {
  // Set before the card is made, so its shapes have to be showing from the start.
  BINGO::AccessibilityOptions::Set(BINGO::AccessibilityOption::ColourCues, true);
  ASSERT_TRUE(UIRenderer::CreateOffscreen(1080, 1920));
  const TestSupport::DrawOnDemand drawOnDemand;
  BINGO::BingoBoard* board = Card();
  ASSERT_TRUE(board);
  struct Column {
    std::string letter;
    Color ink;
    std::string shape;
  };
  std::vector<Column> columns;
  for (const char* letter : {"B", "I", "N", "G", "O"}) {
    Platform::GameObject* object = board->gameObject()->Find(std::string("Header/Letter") + letter);
    ASSERT_TRUE(object) << letter;
    Platform::GameObject* cue = object->Find("Cue");
    ASSERT_TRUE(cue && cue->activeInHierarchy()) << letter << ": the shape shows with colour cues on";
    // Measured on the letter alone: the shape beside it hides while the colour is read.
    cue->SetActive(false);
    // Drawn again for each letter, because the shape hidden just now would still be in the
    // previous frame.
    UIRenderer::RenderNow();
    columns.push_back({letter, LetterInk(object), cue->GetComponent<Platform::Text>()->text});
    cue->SetActive(true);
  }
  int confusable = 0;
  for (Deficiency d : kDeficiencies)
    for (size_t i = 0; i < columns.size(); ++i)
      for (size_t j = i + 1; j < columns.size(); ++j) {
        // Pairs that stay at least 20 apart can be told by colour and need no shape. If red and
        // green shrink from 80 to 12 under a simulation, the pair is counted and its shapes must
        // differ.
        if (Look::DeltaE(Look::Simulate(columns[i].ink, d), Look::Simulate(columns[j].ink, d)) >= 20) continue;
        ++confusable;
        EXPECT_NE(columns[i].shape, columns[j].shape)
            << columns[i].letter << " and " << columns[j].letter << " look alike under " << NameOf(d);
      }
  // Without this the test would pass when no pair came under the limit and no shapes were
  // compared.
  EXPECT_GE(confusable, 1) << "red and green columns look alike under protanopia or deuteranopia";

  // The same card is still up, so switching the option off must reach a board that already exists.
  BINGO::AccessibilityOptions::Set(BINGO::AccessibilityOption::ColourCues, false);
  EXPECT_FALSE(board->gameObject()->Find("Header/LetterB/Cue")->activeSelf()) << "the shapes go with the setting";
}
