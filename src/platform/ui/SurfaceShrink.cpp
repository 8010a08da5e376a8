/*
 * Reduces RGBA32 surfaces by averaging the block of source pixels behind each target pixel.
 * ShrinkRgba checks the request, passes an exact 2:1 reduction to Halve, and otherwise gives each
 * target column and row a source span and sums one band of source rows at a time. Colour sums are
 * weighted by alpha and divided by the alpha sum, while alpha is a plain mean over the pixel
 * count.
 */
#include "platform/ui/SurfaceShrink.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Platform {

namespace {
// The source span [first, last) that target index i of n covers out of `size` source pixels.
void Span(int i, int n, int size, int& first, int& last) {
  // The spans of neighbouring indexes share their boundary, so no source pixel is skipped or
  // counted twice: 5 pixels onto 2 give [0, 2) and [2, 5). The product is taken in 64 bits so that
  // it cannot overflow int.
  first = static_cast<int>(int64_t{i} * size / n);
  last = std::max(first + 1, static_cast<int>(int64_t{i + 1} * size / n));
}
// One target pixel from n source pixels, colours weighted by alpha.
void Average(const uint8_t* const* px, int n, uint8_t* out) {
  uint32_t a = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < n; ++i) {
    const uint32_t w = px[i][3];
    a += w;
    r += px[i][0] * w;
    g += px[i][1] * w;
    b += px[i][2] * w;
  }
  // A block without any alpha has no colour to average, and the divisions below would divide by
  // zero.
  if (a == 0) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // Adding half the divisor rounds to nearest. One opaque pixel with red 200 among three
  // transparent ones gives (51000 + 127) / 255 = 200, not 50, and alpha (255 + 2) / 4 = 64.
  out[0] = static_cast<uint8_t>((r + a / 2) / a);
  out[1] = static_cast<uint8_t>((g + a / 2) / a);
  out[2] = static_cast<uint8_t>((b + a / 2) / a);
  out[3] = static_cast<uint8_t>((a + n / 2) / n);
}

// Exactly half in both directions: 2 x 2 blocks, opaque ones without divisions.
void Halve(const SDL_Surface* source, SDL_Surface* out) {
  for (int y = 0; y < out->h; ++y) {
    const auto* top = static_cast<const uint8_t*>(source->pixels) + static_cast<size_t>(2 * y) * source->pitch;
    const uint8_t* bottom = top + source->pitch;
    auto* dst = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
    for (int x = 0; x < out->w; ++x) {
      const uint8_t* px[4] = {top + 8 * x, top + 8 * x + 4, bottom + 8 * x, bottom + 8 * x + 4};
      uint8_t* o = dst + 4 * x;
      // The AND is 255 only when all four alphas are; the weights then cancel out and the plain
      // rounded mean equals what Average would return.
      if ((px[0][3] & px[1][3] & px[2][3] & px[3][3]) == 255) {
        for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>((px[0][c] + px[1][c] + px[2][c] + px[3][c] + 2) >> 2);
        o[3] = 255;
      } else {
        Average(px, 4, o);
      }
    }
  }
}
}  // namespace

SDL_Surface* ShrinkRgba(const SDL_Surface* source, int width, int height) {
  // The loops read red, green, blue and alpha as bytes 0 to 3, which holds only for this format.
  // Enlarging is refused, as spans would then overlap.
  if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32 || width <= 0 || height <= 0 ||
      width > source->w || height > source->h)
    return nullptr;
  // The caller owns the returned surface and has to free it.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (source->w == 2 * width && source->h == 2 * height) {
    Halve(source, out);
    return out;
  }
  std::vector<int> xFirst(width), xLast(width);
  for (int x = 0; x < width; ++x) Span(x, width, source->w, xFirst[x], xLast[x]);
  // Per target column: alpha-weighted colour sums and the alpha sum of the rows of one band.
  std::vector<uint64_t> sums(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    int y0, y1;
    Span(y, height, source->h, y0, y1);
    // The sums are reused for each target row, so they must start from zero.
    std::fill(sums.begin(), sums.end(), 0);
    for (int sy = y0; sy < y1; ++sy) {
      const auto* row = static_cast<const uint8_t*>(source->pixels) + static_cast<size_t>(sy) * source->pitch;
      for (int x = 0; x < width; ++x) {
        uint64_t* s = &sums[static_cast<size_t>(x) * 4];
        for (int sx = xFirst[x]; sx < xLast[x]; ++sx) {
          const uint8_t* p = row + sx * 4;
          const uint32_t a = p[3];
          s[0] += p[0] * a;
          s[1] += p[1] * a;
          s[2] += p[2] * a;
          s[3] += a;
        }
      }
    }
    auto* dst = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
    for (int x = 0; x < width; ++x) {
      const uint64_t* s = &sums[static_cast<size_t>(x) * 4];
      const uint64_t count = static_cast<uint64_t>(xLast[x] - xFirst[x]) * (y1 - y0);
      uint8_t* p = dst + x * 4;
      if (s[3] == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((s[c] + s[3] / 2) / s[3]);
      p[3] = static_cast<uint8_t>((s[3] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace Platform
