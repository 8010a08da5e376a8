#include "platform/ui/SurfaceShrink.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Platform {

namespace {
// The source span [first, last) that target index i of n covers out of `size` source pixels.
void Span(int i, int n, int size, int& first, int& last) {
  first = static_cast<int>(int64_t{i} * size / n);
  last = std::max(first + 1, static_cast<int>(int64_t{i + 1} * size / n));
}
}  // namespace

SDL_Surface* ShrinkRgba(const SDL_Surface* source, int width, int height) {
  if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32 || width <= 0 || height <= 0 ||
      width > source->w || height > source->h)
    return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  std::vector<int> xFirst(width), xLast(width);
  for (int x = 0; x < width; ++x) Span(x, width, source->w, xFirst[x], xLast[x]);
  // Per target column: alpha-weighted colour sums and the alpha sum of the rows of one band.
  std::vector<uint64_t> sums(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    int y0, y1;
    Span(y, height, source->h, y0, y1);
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
