// Large images decoded under a load scale below 1 keep a smaller copy of their pixels but the
// size, sprite rects and pixel lookups of the image; drawn, they look as the full image does.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SurfaceShrink.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

// Four quadrants: red, green / blue, half-transparent white.
SDL_Surface* Quadrants(int w, int h) {
  // The caller owns the surface and must free it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are pitch bytes apart, which may be more than w * 4.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      const bool right = x >= w / 2, bottom = y >= h / 2;
      const Uint8 c[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
      // Bottom adds 2 and right adds 1, so the lower-right quadrant takes entry 3, the
      // half-transparent white.
      const Uint8* q = c[(bottom ? 2 : 0) + (right ? 1 : 0)];
      for (int k = 0; k < 4; ++k) p[k] = q[k];
    }
  return s;
}

// Turns a 0 to 1 channel into the nearest byte; 0.5 gives 128.
int Byte(float v) { return static_cast<int>(v * 255 + 0.5f); }

class LoadScale : public UiTest {
 protected:
  void TearDown() override {
    // The load scale is shared by all textures, so it is put back to 1 here, or later tests would
    // load shrunk images.
    Texture2D::SetLoadScale(1);
    UiTest::TearDown();
  }
  TestSupport::TempFolder dir{"load-scale"};
};

}  // namespace

TEST_F(LoadScale, LargeImagesKeepTheirSizeWithFewerPixels) {
  const std::string big = (dir / "big.png").string(), small = (dir / "small.png").string();
  SDL_Surface* b = Quadrants(1080, 1920);
  SDL_Surface* s = Quadrants(200, 200);  // below the shrink area
  ASSERT_EQ(IMG_SavePNG(b, big.c_str()), 0);
  ASSERT_EQ(IMG_SavePNG(s, small.c_str()), 0);
  SDL_FreeSurface(b);
  SDL_FreeSurface(s);

  Texture2D::SetLoadScale(0.5f);
  auto bigTexture = Texture2D::LoadFile(big);
  auto smallTexture = Texture2D::LoadFile(small);
  ASSERT_TRUE(bigTexture && smallTexture);
  // width() and height() report the image's own size, while surface() holds the stored pixels,
  // half as many each way.
  EXPECT_EQ(bigTexture->width(), 1080);
  EXPECT_EQ(bigTexture->height(), 1920);
  EXPECT_EQ(bigTexture->surface()->w, 540);
  EXPECT_EQ(bigTexture->surface()->h, 960);
  EXPECT_EQ(smallTexture->surface()->w, 200) << "small images stay whole";
  EXPECT_EQ(Sprite::FromTexture(bigTexture)->size(), (Vector2{1080, 1920}));
  // Lookups use the coordinates of the full image with row 0 at the top, so (1079, 0) is the green
  // corner even though the stored copy is 540 wide.
  EXPECT_EQ(bigTexture->GetPixel(1079, 0).g, 1.f);
  EXPECT_EQ(bigTexture->GetPixel(0, 1919).b, 1.f);
  EXPECT_NEAR(bigTexture->GetPixel(1079, 1919).a, 128 / 255.f, 0.01f);
  EXPECT_EQ(bigTexture->GetPixel(1080, 0).a, 0.f) << "outside the image";
  EXPECT_FALSE(bigTexture->opaque());

  // Drawn over the whole 540 x 960 screen, the shrunk copy shows what the full image showed.
  Texture2D::SetLoadScale(1);
  // Loading the same path again under scale 1 has to give a full copy and not the shrunk one, or
  // the comparison below would prove nothing.
  auto full = Texture2D::LoadFile(big);
  ASSERT_EQ(full->surface()->w, 1080);
  ASSERT_TRUE(UIRenderer::CreateOffscreen(540, 960));
  auto* canvas = MakeCanvas("canvas");
  auto* image = MakeImage(canvas, "bg", {540, 960}, {1080, 1920});
  // One point near each corner for the four colours, and two points 2 pixels either side of the
  // centre at (270, 480), which would catch a shrunk copy whose quadrant edges have moved.
  const int points[][2] = {{10, 10}, {530, 10}, {10, 950}, {530, 950}, {268, 478}, {272, 482}};
  int before[6][3];
  image->sprite = Sprite::FromTexture(full);
  UIRenderer::RenderNow();
  for (int i = 0; i < 6; ++i) {
    const Color c = UIRenderer::ReadPixel(points[i][0], points[i][1]);
    before[i][0] = Byte(c.r), before[i][1] = Byte(c.g), before[i][2] = Byte(c.b);
  }
  image->sprite = Sprite::FromTexture(bigTexture);
  // Asks for a new drawing after the sprite swap, so that the second reading does not come from
  // the first picture.
  UIRenderer::MarkDirty();
  UIRenderer::RenderNow();
  for (int i = 0; i < 6; ++i) {
    const Color c = UIRenderer::ReadPixel(points[i][0], points[i][1]);
    // The three channel differences together may reach 6 of 255, which leaves room for rounding in
    // the smaller copy.
    EXPECT_LE(std::abs(Byte(c.r) - before[i][0]) + std::abs(Byte(c.g) - before[i][1]) + std::abs(Byte(c.b) - before[i][2]), 6)
        << "at " << points[i][0] << "," << points[i][1];
  }
}

TEST(SurfaceShrink, AveragesColoursByTheirCover) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  const Uint8 px[4][4] = {{200, 0, 0, 255}, {0, 0, 0, 0}, {200, 0, 0, 255}, {0, 0, 0, 0}};
  // i / 2 is the row and i % 2 the column, so the left column is opaque red and the right one
  // fully transparent.
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) static_cast<Uint8*>(s->pixels)[(i / 2) * s->pitch + (i % 2) * 4 + k] = px[i][k];
  SDL_Surface* one = ShrinkRgba(s, 1, 1);
  ASSERT_NE(one, nullptr);
  const auto* p = static_cast<const Uint8*>(one->pixels);
  // Colours are weighted by alpha: the two red pixels alone count, giving 200. A plain mean of the
  // four would give 100.
  EXPECT_EQ(p[0], 200) << "transparent pixels do not darken the colour";
  // Alpha itself is a plain mean, 510 / 4 = 127.5, rounded up.
  EXPECT_EQ(p[3], 128);
  // A target wider than the source, 3 against 2, is refused with null, so there is nothing to
  // free.
  EXPECT_EQ(ShrinkRgba(s, 3, 1), nullptr) << "only shrinks";
  SDL_FreeSurface(one);
  SDL_FreeSurface(s);

  // Not a halving: a row of three opaque pixels to one.
  SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_RGBA32);
  const Uint8 three[12] = {30, 60, 90, 255, 60, 90, 120, 255, 90, 120, 150, 255};
  // The surface has a single row, so the pitch plays no part and one copy is enough.
  std::memcpy(row->pixels, three, sizeof three);
  SDL_Surface* mean = ShrinkRgba(row, 1, 1);
  ASSERT_NE(mean, nullptr);
  const auto* m = static_cast<const Uint8*>(mean->pixels);
  // Each channel is averaged by itself, for example (30 + 60 + 90) / 3 = 60 for red.
  EXPECT_EQ((std::vector<int>{m[0], m[1], m[2], m[3]}), (std::vector<int>{60, 90, 120, 255}));
  SDL_FreeSurface(mean);
  SDL_FreeSurface(row);
}

TEST_F(LoadScale, PngBytesAreDecodedWhenFirstNeeded) {
  const std::string path = (dir / "q.png").string();
  SDL_Surface* q = Quadrants(600, 600);
  ASSERT_EQ(IMG_SavePNG(q, path.c_str()), 0);
  SDL_FreeSurface(q);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  std::vector<uint8_t> bytes(static_cast<size_t>(SDL_RWsize(rw)));
  SDL_RWread(rw, bytes.data(), 1, bytes.size());
  SDL_RWclose(rw);

  Texture2D::SetLoadScale(0.5f);
  auto good = Texture2D::LoadBytes(bytes, "good");
  // Set back before anything has asked for pixels. The width of 300 below shows that the texture
  // kept the scale from its loading and does not read the current one when it decodes.
  Texture2D::SetLoadScale(1);
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->width(), 600) << "the size comes from the header";
  EXPECT_EQ(good->GetPixel(599, 0).g, 1.f);
  EXPECT_EQ(good->surface()->w, 300) << "shrunk under the scale it was loaded with";

  // A sound header over a broken body: an empty texture and a diagnostic when it is needed.
  std::vector<uint8_t> broken(bytes.begin(), bytes.begin() + 40);
  // The first 40 bytes hold the PNG signature and the whole header chunk, 8 + 25 = 33 bytes, so
  // the size can be read. The filler after them is no valid image data.
  broken.resize(200, 0x55);
  auto bad = Texture2D::LoadBytes(broken, "bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->width(), 600);
  // The failed decoding leaves no surface, so callers must expect null here even when width()
  // gives a size. Pixel lookups then return a transparent colour.
  EXPECT_EQ(bad->surface(), nullptr);
  EXPECT_EQ(bad->GetPixel(0, 0).a, 0.f);
  // Without a readable header the loading itself fails and gives null instead of an empty texture.
  EXPECT_EQ(Texture2D::LoadBytes(std::vector<uint8_t>(50, 7), "noise"), nullptr) << "not an image at all";
}
