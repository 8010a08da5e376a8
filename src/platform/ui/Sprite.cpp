/*
 * Loads images into RGBA32 surfaces and turns them into renderer textures on demand. Files are
 * decoded at once, while bytes with an accepted PNG header stay encoded until their pixels are
 * needed. A large image may be stored shrunk yet still reports its original size, so sprites and
 * pixel lookups work in that logical size. Plain and tinted textures share one cache per image,
 * keyed by colour, whose entries count only for the render generation that made them.
 */
#include "platform/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "platform/engine/Diagnostics.h"
#include "platform/ui/SurfaceShrink.h"

namespace Platform {

namespace RenderContext {
namespace {
uint64_t g_generation = 1;
}
uint64_t Generation() { return g_generation; }
// After a bump, textures of older generations are dropped without SDL_DestroyTexture, both in the
// destructor and in Get.
void BumpGeneration() { ++g_generation; }

// The caller keeps the surface and owns the returned texture; a converted copy is freed here.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = argb ? SDL_CreateTextureFromSurface(renderer, argb) : nullptr;
  if (argb && argb != surface) SDL_FreeSurface(argb);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}
}  // namespace RenderContext

namespace {

// Takes over the surface: it comes back as it is or is freed after conversion. A failed conversion
// returns null, and the input is gone then too.
SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return converted;
}

float g_loadScale = 1;

// A decoded image as RGBA32, shrunk to `scale` when it is large.
SDL_Surface* Fit(SDL_Surface* decoded, float scale) {
  // The decoded surface belongs to this function from here on, so callers must not touch it again.
  SDL_Surface* s = ToRgba(decoded);
  if (!s) return nullptr;
  const int w = s->w, h = s->h;
  if (scale < 1 && w * h > Texture2D::kShrinkArea) {
    // Rounds to the nearest pixel, so a width of 1025 at scale 0.5 becomes 513, and keeps at least
    // one pixel per side.
    const int sw = std::max(1, static_cast<int>(w * scale + 0.5f));
    const int sh = std::max(1, static_cast<int>(h * scale + 0.5f));
    // When shrinking gives nothing, the full-size surface is kept.
    if (SDL_Surface* small = sw < w || sh < h ? ShrinkRgba(s, sw, sh) : nullptr) {
      SDL_FreeSurface(s);
      s = small;
    }
  }
  return s;
}

std::shared_ptr<Texture2D> Fitted(SDL_Surface* decoded, std::string name) {
  // The size is read first because Fit may free the surface. It becomes the logical size of the
  // texture.
  const int w = decoded->w, h = decoded->h;
  SDL_Surface* s = Fit(decoded, g_loadScale);
  return s ? std::make_shared<Texture2D>(s, std::move(name), w, h) : nullptr;
}

// Width and height from a PNG's header; false when the bytes do not start as a PNG does.
bool PngSize(std::span<const uint8_t> b, int& width, int& height) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr uint8_t kHeader[4] = {'I', 'H', 'D', 'R'};
  // 33 bytes cover the 8-byte signature and the whole 25-byte IHDR chunk, whose type stands at
  // offset 12, width at 16 and height at 20.
  if (b.size() < 33 || !std::equal(kSignature, kSignature + 8, b.begin()) ||
      !std::equal(kHeader, kHeader + 4, b.begin() + 12))
    return false;
  // PNG stores integers high byte first: 00 00 01 2C reads as 300.
  auto be32 = [&](size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
  };
  const uint32_t w = be32(16), h = be32(20);
  // A rejected size makes LoadBytes decode at once instead of deferring.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Cuts at the last slash and then the last dot: "ui/star.big.png" gives "star.big".
std::string NameFromPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

namespace {
// Expects four bytes per pixel with alpha last, as ToRgba ensures. Rows are found by pitch, since
// they may be padded.
bool AllOpaque(const SDL_Surface* s) {
  if (!s) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}
}  // namespace

// Takes ownership of the surface. opaque_ is computed from surface_, so surface_ has to stay
// declared ahead of it.
Texture2D::Texture2D(SDL_Surface* surface, std::string name)
    : surface_(ToRgba(surface)), name_(std::move(name)), opaque_(AllOpaque(surface_)) {
  width_ = surface_ ? surface_->w : 0;
  height_ = surface_ ? surface_->h : 0;
}

Texture2D::Texture2D(SDL_Surface* surface, std::string name, int logicalWidth, int logicalHeight)
    : Texture2D(surface, std::move(name)) {
  if (surface_) {
    width_ = logicalWidth;
    height_ = logicalHeight;
  }
}

// Anything outside 0 to 1 means no shrinking. Images loaded earlier keep the scale they were
// loaded with.
void Texture2D::SetLoadScale(float scale) { g_loadScale = scale > 0 && scale < 1 ? scale : 1; }
float Texture2D::loadScale() { return g_loadScale; }

Texture2D::~Texture2D() {
  for (auto& u : uploads_)
    if (u.texture && u.generation == RenderContext::Generation()) SDL_DestroyTexture(u.texture);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& path, std::string name) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    Diagnostics::Error("Cannot load image '" + path + "': " + IMG_GetError());
    return nullptr;
  }
  return Fitted(s, name.empty() ? NameFromPath(path) : std::move(name));
}

// Copies the bytes, so the caller's buffer may go away, and records the current load scale for the
// later decode. The header's size is available right away.
std::shared_ptr<Texture2D> Deferred(std::span<const uint8_t> bytes, std::string name, int width, int height) {
  auto t = std::make_shared<Texture2D>(nullptr, std::move(name));
  t->encoded_.assign(bytes.begin(), bytes.end());
  t->scale_ = g_loadScale;
  t->width_ = width;
  t->height_ = height;
  return t;
}

void Texture2D::DecodeNow() const {
  // Moved to a local that must outlive the load, because SDL_RWFromConstMem does not copy. The
  // encoded bytes are released on return even if decoding fails.
  std::vector<uint8_t> bytes = std::move(encoded_);
  encoded_.clear();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  // The header's size has already been given out, so an image that decodes to another size counts
  // as a failure.
  if (decoded && (decoded->w != width_ || decoded->h != height_)) {
    SDL_FreeSurface(decoded);
    decoded = nullptr;
  }
  surface_ = decoded ? Fit(decoded, scale_) : nullptr;
  if (!surface_) {
    Diagnostics::Error("Cannot decode image '" + name_ + "': " + IMG_GetError());
    return;
  }
  opaque_ = AllOpaque(surface_);
}

std::shared_ptr<Texture2D> Texture2D::LoadBytes(std::span<const uint8_t> bytes, std::string name) {
  int width = 0, height = 0;
  // A PNG with a good header but damaged data still returns a texture here; the error appears when
  // it is decoded.
  if (PngSize(bytes, width, height)) return Deferred(bytes, std::move(name), width, height);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    Diagnostics::Error("Cannot decode image '" + name + "': " + IMG_GetError());
    return nullptr;
  }
  return Fitted(s, std::move(name));
}

std::shared_ptr<Texture2D> Texture2D::Solid(int width, int height, Color c, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // Adding 0.5 rounds to nearest: 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); };
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
  return std::make_shared<Texture2D>(s, std::move(name));
}

int Texture2D::width() const { return width_; }
int Texture2D::height() const { return height_; }

Color Texture2D::GetPixel(int x, int y) const {
  Decode();
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // Maps logical to stored coordinates: x = 999 of 1000 on a surface 500 wide gives 499. The
  // 64-bit product cannot overflow, and the bounds check above keeps the result inside the
  // surface.
  if (surface_->w != width_) x = static_cast<int>(int64_t{x} * surface_->w / width_);
  if (surface_->h != height_) y = static_cast<int>(int64_t{y} * surface_->h / height_);
  const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

SDL_Texture* Texture2D::GetTexture(SDL_Renderer* renderer) const { return Get(renderer, 0xFFFFFF); }

SDL_Texture* Texture2D::GetTintedTexture(SDL_Renderer* renderer, uint32_t rgb) const { return Get(renderer, rgb); }

SDL_Texture* Texture2D::Get(SDL_Renderer* renderer, uint32_t rgb) const {
  constexpr size_t kMaxUploads = 8;
  Decode();
  if (!surface_ || !renderer) return nullptr;
  const uint64_t gen = RenderContext::Generation();
  Upload* slot = nullptr;
  for (auto& u : uploads_)
    if (u.rgb == rgb) slot = &u;
  // A cached texture is reused only if the generation, the renderer and the image version all
  // still match.
  if (slot && slot->texture && slot->generation == gen && slot->renderer == renderer && slot->version == version_)
    return slot->texture;
  if (!slot) {
    // With the cache full, a new tint gets null while tints already held go on working.
    if (uploads_.size() >= kMaxUploads && rgb != 0xFFFFFF) return nullptr;  // the plain one always fits
    uploads_.push_back({rgb});
    slot = &uploads_.back();
  }
  // The slot is emptied before the new upload, so after a failure the next call tries again.
  if (slot->texture && slot->generation == gen) SDL_DestroyTexture(slot->texture);
  slot->texture = nullptr;
  SDL_Surface* source = surface_;
  if (rgb != 0xFFFFFF) {
    // Colour modulation is a setting on the surface, so it goes on a copy and the shared pixels
    // stay untinted.
    source = SDL_DuplicateSurface(surface_);
    if (!source) return nullptr;
    SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceColorMod(source, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    // Without blending, the blit copies alpha as it is instead of mixing with the empty target.
    // Each channel is scaled by its tint: green 200 under 0x80 becomes about 100.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, tinted, nullptr);
    SDL_FreeSurface(source);
    source = tinted;
  }
  slot->texture = RenderContext::Upload(renderer, source);
  // Frees the tinted copy; surface_ itself stays for later uploads and pixel reads.
  if (source != surface_) SDL_FreeSurface(source);
  if (!slot->texture) {
    Diagnostics::Error("Cannot make a texture of '" + name_ + "': " + SDL_GetError());
    return nullptr;
  }
  slot->renderer = renderer;
  slot->generation = gen;
  slot->version = version_;
  return slot->texture;
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, SpriteBorder border, std::string name)
    : texture_(std::move(texture)), rect_(rect), border_(border), name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, std::string name,
                                            SpriteBorder border) {
  if (!texture) return nullptr;
  // Covers the whole image in logical size, so a shrunk texture gives a sprite of the original
  // dimensions.
  const Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  if (name.empty()) name = texture->name();
  return std::make_shared<Sprite>(std::move(texture), r, border, std::move(name));
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& path, std::string name, SpriteBorder border) {
  auto t = Texture2D::LoadFile(path, name);
  // Passes the texture's own name on, which LoadFile derives from the path when none was given.
  return t ? FromTexture(t, t->name(), border) : nullptr;
}

std::shared_ptr<Sprite> Sprite::LoadBytes(std::span<const uint8_t> bytes, std::string name, SpriteBorder border) {
  auto t = Texture2D::LoadBytes(bytes, name);
  return t ? FromTexture(t, std::move(name), border) : nullptr;
}

}  // namespace Platform
