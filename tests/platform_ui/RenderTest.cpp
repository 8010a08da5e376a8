/*
 * Draws small scenes into an offscreen target and checks the pixels that come out, either from a
 * saved PNG or read straight back from the target. The fixture opens a 540 x 960 target before
 * each test, so one pixel covers two canvas units and canvas point (x, y) lands on pixel (x / 2,
 * 960 - y / 2). A test builds its scene, draws it through RenderNow, SaveScreenshot or
 * Application::Step, and only then reads. Some tests also check what the renderer and the text
 * report about their work, such as bakes, drawn graphics and partial frames.
 */
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "UiFixture.h"
#include "platform/engine/Application.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// Steps rows by pitch, the row length in bytes, which may hold padding beyond width x
// BytesPerPixel. SDL_GetRGBA decodes by the surface's own format, so it does not matter how the
// PNG was loaded. Alpha is read but dropped.
Rgb PixelOf(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 px = 0;
  // A pixel may have fewer than four bytes and need not be aligned for a Uint32, so just its own
  // bytes are copied into a zeroed value.
  std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

Rgb Read(int x, int y) {
  const Color c = UIRenderer::ReadPixel(x, y);
  // Adding 0.5 before the cast rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, where a
  // bare cast gives 127.
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

class Render : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Must follow the base SetUp, which releases the render target.
    ASSERT_TRUE(UIRenderer::CreateOffscreen(540, 960));
  }
};

}  // namespace

TEST_F(Render, ScreenshotShowsTheSceneInDrawOrder) {
  // Canvas units are twice the 540 x 960 pixels; y goes up on the canvas, down in the image.
  auto* back = MakeCanvas("back", "Background0");
  MakeImage(back, "red", {540, 960}, {1080, 1920}, {1, 0, 0});
  auto* front = MakeCanvas("front", "Base1");
  MakeImage(front, "blue", {540, 960}, {200, 200}, {0, 0, 1});
  // Made last and with order 100, yet it must end up under the red: the sorting layer decides
  // before the order does.
  auto* beneath = MakeCanvas("beneath", "Default", 100);
  MakeImage(beneath, "green", {540, 960}, {400, 400}, {0, 1, 0});
  auto* half = MakeImage(front, "half", {200, 1700}, {100, 100}, {1, 1, 1, 0.5f});
  auto* spr = MakeImage(front, "sprite", {900, 200}, {100, 100});
  spr->sprite = Sprite::FromTexture(Texture2D::Solid(4, 4, {1, 1, 0}));
  spr->color = {1, 0, 1};  // tint: yellow x magenta = red
  (void)half;

  TestSupport::TempFolder dir;
  const std::string path = (dir / "shot.png").string();
  // No RenderNow comes first, so the picture depends on the save call drawing the scene itself.
  ASSERT_TRUE(UIRenderer::SaveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  EXPECT_EQ(PixelOf(png, 270, 480), (Rgb{0, 0, 255})) << "blue on top";
  // Pixel 350 is canvas x 700: outside the blue square (440 to 640) but inside the green one (340
  // to 740), so green would show here if its layer were on top.
  EXPECT_EQ(PixelOf(png, 270 + 80, 480), (Rgb{255, 0, 0})) << "the lower layer's green is under the red";
  EXPECT_EQ(PixelOf(png, 10, 10), (Rgb{255, 0, 0}));
  // Canvas (200, 1700) is pixel (100, 960 - 850). Half white over red leaves red full and brings
  // green to about 127.5, hence the tolerance of 2.
  const Rgb mixed = PixelOf(png, 100, 960 - 850);
  EXPECT_NEAR(mixed.r, 255, 2);
  EXPECT_NEAR(mixed.g, 128, 2) << "half white over red";
  EXPECT_EQ(PixelOf(png, 450, 960 - 100), (Rgb{255, 0, 0})) << "sprite tinted by its colour";
  SDL_FreeSurface(png);
}

TEST_F(Render, OutputIsLetterboxedAndMasksClip) {
  // Replaces the fixture's target with one 60 pixels too wide: the canvas keeps its 540 pixels and
  // a bar of 30 is left on each side.
  ASSERT_TRUE(UIRenderer::CreateOffscreen(600, 960));
  auto* c = MakeCanvas("c");
  auto* mask = MakeImage(c, "mask", {540, 960}, {200, 200}, {0, 0, 1});
  mask->gameObject()->AddComponent<RectMask2D>();
  auto* wide = MakeImage(mask->gameObject(), "wide", {0, 0}, {1000, 50}, {0, 1, 0});
  // MakeImage anchors to the parent's lower left corner; with the anchors moved to the middle,
  // position {0, 0} is the mask's centre.
  wide->transform().anchorMin = wide->transform().anchorMax = {0.5f, 0.5f};
  UIRenderer::RenderNow();
  EXPECT_EQ(Read(10, 480), (Rgb{0, 0, 0})) << "bar beside the 540-wide canvas";
  EXPECT_EQ(Read(300, 480), (Rgb{0, 255, 0})) << "inside the mask";
  // The mask is 200 units, so 100 pixels, and spans x 250 to 350. The stripe would reach from 50
  // to 550 uncut, so pixel 360 is black only if it is clipped.
  EXPECT_EQ(Read(300 + 60, 480), (Rgb{0, 0, 0})) << "the stripe is cut at the mask's edge";
  // The stripe is 25 pixels high, so 40 pixels above the centre the mask's own blue image shows.
  EXPECT_EQ(Read(300, 480 - 40), (Rgb{0, 0, 255}));
  // The left bar comes off before scaling: (300 - 30) * 2 = 540.
  EXPECT_EQ(UIRenderer::ScreenToCanvas({300, 480}), Vector2(540, 960));
}

TEST_F(Render, TextIsBakedOnceAndRemadeOnlyWhenItChanges) {
  auto font = Font::LoadFile(kFont);
  ASSERT_NE(font, nullptr);
  auto* c = MakeCanvas("c");
  auto* o = GameObject::Create("label", c);
  o->transform().anchorMin = o->transform().anchorMax = {0, 0};
  o->transform().sizeDelta = {1000, 200};
  o->transform().anchoredPosition = {540, 960};
  auto* text = o->AddComponent<Text>();
  text->font = font;
  text->fontSize = 120;
  text->alignment = TextAnchor::MiddleCenter;
  // The tagged pair of blocks takes the tag's green; the pair after it has no tag and takes the
  // text's own colour, red.
  text->text = "<color=#00FF00>\xE2\x96\x88\xE2\x96\x88</color>\xE2\x96\x88\xE2\x96\x88";  // full blocks
  text->color = {1, 0, 0};
  UIRenderer::RenderNow();
  UIRenderer::RenderNow();
  EXPECT_EQ(text->bakeCount(), 1);
  // Left half of the centred block row is green, the right half red.
  int green = 0, red = 0;
  // Scans 100 pixels to each side of the centre at x 270. Only exact colours count, so blended
  // pixels at glyph edges add to neither sum.
  for (int x = 170; x < 370; ++x) {
    const Rgb p = Read(x, 480);
    green += p == Rgb{0, 255, 0};
    red += p == Rgb{255, 0, 0};
  }
  EXPECT_GT(green, 30);
  EXPECT_GT(red, 30);
  text->color.a = 0.5f;  // a fade does not remake the texture
  UIRenderer::RenderNow();
  EXPECT_EQ(text->bakeCount(), 1);
  text->text = "other";
  UIRenderer::RenderNow();
  EXPECT_EQ(text->bakeCount(), 2);
}

TEST_F(Render, HeadlessFramesDrawOnlyWhenAsked) {
  auto* c = MakeCanvas("c");
  MakeImage(c, "white", {540, 960}, {1080, 1920});
  UIRenderer::renderEveryFrame = false;
  Application::Step();
  // The white image fills the canvas, so a black centre means that Step drew nothing.
  EXPECT_EQ(Read(270, 480), (Rgb{0, 0, 0}));
  UIRenderer::renderEveryFrame = true;
  Application::Step();
  EXPECT_EQ(Read(270, 480), (Rgb{255, 255, 255}));
  EXPECT_EQ(UIRenderer::drawnGraphics(), 1);
}

// A target that keeps its pixels gets only what changed: nothing for a frame like the last, the
// areas a moved image left and took, the whole frame after MarkDirty. Each time the pixels are
// what a full redraw gives.
TEST_F(Render, FramesThatChangeLittleRedrawOnlyTheChangedAreas) {
  // A failed ASSERT returns from the test early; the destructor still turns the static flag off,
  // so later tests do not inherit it.
  struct Skip {
    Skip() { UIRenderer::skipUnchangedFrames = true; }
    ~Skip() { UIRenderer::skipUnchangedFrames = false; }
  } skip;
  auto* back = MakeCanvas("back", "Background0");
  MakeImage(back, "red", {540, 960}, {1080, 1920}, {1, 0, 0});
  auto* front = MakeCanvas("front", "Base1");
  auto* blue = MakeImage(front, "blue", {200, 200}, {100, 100}, {0, 0, 1});
  MakeImage(front, "green", {900, 1700}, {100, 100}, {0, 1, 0});
  UIRenderer::RenderNow();
  EXPECT_TRUE(UIRenderer::lastFrameDrawn());
  EXPECT_FALSE(UIRenderer::lastFramePartial()) << "the first frame is whole";
  UIRenderer::RenderNow();
  EXPECT_FALSE(UIRenderer::lastFrameDrawn()) << "nothing changed";

  // The centre moves from pixel (100, 860) to (150, 760). Both areas have to be redrawn: the old
  // one to bring the red back, the new one to show the blue.
  blue->transform().anchoredPosition = {300, 400};
  UIRenderer::RenderNow();
  ASSERT_TRUE(UIRenderer::lastFramePartial());
  // The image covers just 50 x 50 pixels, so no redrawn area may come near a quarter of the frame.
  for (const SDL_Rect& r : UIRenderer::lastFrameRects()) EXPECT_LT(r.w * r.h, 540 * 960 / 4);
  EXPECT_EQ(Read(100, 960 - 100), (Rgb{255, 0, 0})) << "where the image was";
  EXPECT_EQ(Read(150, 960 - 200), (Rgb{0, 0, 255})) << "where it is";
  EXPECT_EQ(Read(450, 960 - 850), (Rgb{0, 255, 0})) << "untouched";

  // A new colour without a move must also count as a change.
  blue->color = {1, 1, 1};
  UIRenderer::RenderNow();
  EXPECT_TRUE(UIRenderer::lastFramePartial());
  EXPECT_EQ(Read(150, 960 - 200), (Rgb{255, 255, 255}));

  UIRenderer::MarkDirty();
  UIRenderer::RenderNow();
  EXPECT_TRUE(UIRenderer::lastFrameDrawn());
  EXPECT_FALSE(UIRenderer::lastFramePartial());
  EXPECT_EQ(Read(100, 960 - 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(Read(150, 960 - 200), (Rgb{255, 255, 255}));
}
