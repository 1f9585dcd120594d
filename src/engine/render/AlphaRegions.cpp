/*
 * Finds the parts of a sprite that can be skipped or copied without blending, by reading its alpha
 * values. One pass finds the visible bounds, then the same rectangle search runs inside them for
 * alpha 0 and for alpha 255. Around splits what remains about an inner rectangle into four strips.
 */
#include "engine/render/AlphaRegions.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

Uint8 AlphaAt(SDL_Surface* surface, int x, int y) {
  // Pitch counts bytes, so the row offset is applied before the cast to 32-bit pixels.
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
  return static_cast<Uint8>(row[x] >> 24);
}

// The largest rectangle inside `within` whose pixels all have alpha `wanted`: per row, the run
// of matching pixels above each column is a histogram, and its largest rectangle is found with
// a stack of rising bars.
SDL_Rect LargestRect(SDL_Surface* surface, const SDL_Rect& within, Uint8 wanted) {
  SDL_Rect best{0, 0, 0, 0};
  std::vector<int> heights(static_cast<std::size_t>(within.w) + 1, 0);
  std::vector<int> stack;
  for (int y = within.y; y < within.y + within.h; ++y) {
    for (int i = 0; i < within.w; ++i) {
      heights[static_cast<std::size_t>(i)] = AlphaAt(surface, within.x + i, y) == wanted ? heights[static_cast<std::size_t>(i)] + 1 : 0;
    }
    stack.clear();
    for (int i = 0; i <= within.w; ++i) {
      // The extra column past the right edge has height 0, which pops every bar still on the
      // stack.
      const int height = i < within.w ? heights[static_cast<std::size_t>(i)] : 0;
      // Each popped bar spans from just after the next lower one to column i - 1. For heights 2,
      // 3, 1, column 2 pops the 3 (width 1, area 3), then the 2 (width 2, area 4), which wins.
      while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= height) {
        const int top = heights[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const int width = i - left;
        if (width * top > best.w * best.h) best = {within.x + left, y - top + 1, width, top};
      }
      if (i < within.w) stack.push_back(i);
    }
  }
  return best;
}

}  // namespace

AlphaRegions FindAlphaRegions(SDL_Surface* surface) {
  AlphaRegions regions;
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) return regions;
  // The bounds start inside out, so the first visible pixel sets all four, and x1 stays -1 if
  // there is none.
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return regions;
  regions.bounds = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  // The division rounds down: bounds of 10 by 10 give 12, so a 3 by 4 rectangle is kept.
  const int worthwhile = regions.bounds.w * regions.bounds.h / 8;
  const SDL_Rect hole = LargestRect(surface, regions.bounds, 0);
  if (hole.w * hole.h >= worthwhile) regions.hole = hole;
  const SDL_Rect core = LargestRect(surface, regions.bounds, 255);
  if (core.w * core.h >= worthwhile) regions.core = core;
  return regions;
}

std::array<SDL_Rect, 4> Around(const SDL_Rect& outer, const SDL_Rect& inner) {
  const int outerRight = outer.x + outer.w;
  const int outerBottom = outer.y + outer.h;
  const int innerRight = inner.x + inner.w;
  const int innerBottom = inner.y + inner.h;
  // The upper and lower strips take the full width and the side ones only the inner height, so
  // none overlap. Outer {0,0,10,10} and inner {2,3,4,5} give {0,0,10,3}, {0,8,10,2}, {0,3,2,5} and
  // {6,3,4,5}. A shared edge gives an empty strip.
  return {SDL_Rect{outer.x, outer.y, outer.w, inner.y - outer.y},
          SDL_Rect{outer.x, innerBottom, outer.w, outerBottom - innerBottom},
          SDL_Rect{outer.x, inner.y, inner.x - outer.x, inner.h},
          SDL_Rect{innerRight, inner.y, outerRight - innerRight, inner.h}};
}

}  // namespace engine
