// Image assets: a texture (pixels kept in memory, uploaded to the renderer on first use) and
// sprites that are rectangles of a texture (a whole image, or a cell of an atlas).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Platform {

class Texture2D {
 public:
  static constexpr std::string_view AssetType = "Texture2D";

  // Takes ownership of the surface; it is converted to RGBA32 if it is in another format.
  Texture2D(SDL_Surface* surface, std::string name);
  // The same, for pixels shrunk from a logicalWidth x logicalHeight image: sizes, sprite rects
  // and GetPixel stay in the image's pixels, the memory and the renderer hold the smaller copy.
  Texture2D(SDL_Surface* surface, std::string name, int logicalWidth, int logicalHeight);

  // Images decoded from now on that are larger than kShrinkArea pixels are kept at this scale
  // of their size (the output's pixels per canvas unit, when below 1), as they are drawn.
  static void SetLoadScale(float scale);
  static float loadScale();
  static constexpr int kShrinkArea = 256 * 256;
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  // Decodes PNG (or any format SDL2_image reads); null with a diagnostic on failure. A PNG from
  // bytes is decoded when its pixels are first needed (drawn, read): until then only its header
  // is read, and a body that then fails to decode leaves an empty texture, with a diagnostic.
  static std::shared_ptr<Texture2D> LoadFile(const std::string& path, std::string name = {});
  static std::shared_ptr<Texture2D> LoadBytes(std::span<const uint8_t> bytes, std::string name);
  // A width x height texture of one colour (tests, placeholders).
  static std::shared_ptr<Texture2D> Solid(int width, int height, Color color, std::string name = "solid");

  const std::string& name() const { return name_; }
  // Size in image pixels (what sprite rects are measured in).
  int width() const;
  int height() const;
  // The pixels kept, smaller than width() x height() for a shrunk image.
  SDL_Surface* surface() const {
    Decode();
    return surface_;
  }
  // Pixel at (x, y) in image pixels, y down from the top row.
  Color GetPixel(int x, int y) const;
  // Call after changing the surface's pixels so the renderer uploads them again.
  void MarkChanged() { ++version_; }
  uint64_t version() const { return version_; }

  // Every pixel has full alpha (drawn without blending when nothing else is translucent).
  bool opaque() const {
    Decode();
    return opaque_;
  }

  // The renderer's copy of the pixels, made on first use and after MarkChanged. With a tint
  // other than white, a copy with the colour multiplied in (a few tints are kept), so that
  // drawing needs no per-pixel colour modulation; null when too many tints are in use.
  SDL_Texture* GetTexture(SDL_Renderer* renderer) const;
  SDL_Texture* GetTintedTexture(SDL_Renderer* renderer, uint32_t rgb) const;

 private:
  struct Upload {
    uint32_t rgb = 0xFFFFFF;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    uint64_t version = 0;
  };
  SDL_Texture* Get(SDL_Renderer* renderer, uint32_t rgb) const;
  void Decode() const {
    if (!encoded_.empty()) DecodeNow();
  }
  void DecodeNow() const;
  friend std::shared_ptr<Texture2D> Deferred(std::span<const uint8_t>, std::string, int, int);
  mutable SDL_Surface* surface_;
  mutable std::vector<uint8_t> encoded_;  // a PNG not decoded yet
  float scale_ = 1;                       // the load scale it was loaded under
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  uint64_t version_ = 1;
  mutable bool opaque_ = false;
  mutable std::vector<Upload> uploads_;  // the first is the untinted one
};

// Edges kept unscaled by 9-slicing, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  static constexpr std::string_view AssetType = "Sprite";

  // `rect` is in texture pixels, x right and y down from the top-left corner of the texture.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, SpriteBorder border, std::string name);

  // The whole image as one sprite.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture, std::string name = {},
                                             SpriteBorder border = {});
  static std::shared_ptr<Sprite> LoadFile(const std::string& path, std::string name = {}, SpriteBorder border = {});
  static std::shared_ptr<Sprite> LoadBytes(std::span<const uint8_t> bytes, std::string name,
                                           SpriteBorder border = {});

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const SpriteBorder& border() const { return border_; }
  void SetBorder(SpriteBorder b) { border_ = b; }
  // Size in canvas units (one texture pixel is one unit).
  Vector2 size() const { return rect_.size(); }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  SpriteBorder border_;
  std::string name_;
};

namespace RenderContext {
// Bumped whenever the renderer is replaced, so that textures of the old one are remade.
uint64_t Generation();
void BumpGeneration();
// A texture of the surface's pixels in the format the software blitters handle fastest.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface);
}  // namespace RenderContext

}  // namespace Platform
