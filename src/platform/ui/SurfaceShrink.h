// Shrinks an RGBA32 image by averaging the source pixels under each target pixel (colours
// weighted by their alpha, so transparent pixels do not darken the edges they border).
#pragma once

struct SDL_Surface;

namespace Platform {

// A new width x height RGBA32 surface (both no larger than the source's); null on failure.
SDL_Surface* ShrinkRgba(const SDL_Surface* source, int width, int height);

}  // namespace Platform
