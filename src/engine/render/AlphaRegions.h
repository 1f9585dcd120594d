// Where a sprite is see-through and where it is solid, so that copying it blends fewer pixels:
// the bounds of its visible pixels (nothing outside them changes the target), the largest
// rectangle of fully transparent pixels inside them (a frame's hole, skipped) and the largest
// rectangle of fully opaque pixels (copied without blending, which gives the same pixels).
#pragma once

#include <SDL.h>

#include <array>

namespace engine {

struct AlphaRegions {
  SDL_Rect bounds{0, 0, 0, 0};  // empty: nothing visible
  SDL_Rect hole{0, 0, 0, 0};    // empty: none worth skipping
  SDL_Rect core{0, 0, 0, 0};    // empty: none worth copying apart
};

// For an ARGB8888 surface. Holes and cores smaller than an eighth of the bounds are left out.
AlphaRegions FindAlphaRegions(SDL_Surface* surface);

// The parts of `outer` around `inner` (which lies inside it): above, below, left and right.
std::array<SDL_Rect, 4> Around(const SDL_Rect& outer, const SDL_Rect& inner);

}  // namespace engine
