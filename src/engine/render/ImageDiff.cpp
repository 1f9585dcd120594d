/*
 * Both images are converted to one 32-bit pixel layout and compared channel by channel; the file
 * variant loads two images and hands them to the surface variant. Failures return early with
 * `compared` false and a reason in `problem`, so Matches() cannot succeed on images that were not
 * compared.
 */
#include "engine/render/ImageDiff.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/SdlHandles.h"

namespace engine {

ImageDiff DiffSurfaces(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  ImageDiff diff;
  diff.tolerance = tolerance;
  if (!a || !b) {
    diff.problem = "missing image";
    return diff;
  }
  if (a->w != b->w || a->h != b->h) {
    diff.problem = "sizes differ: " + std::to_string(a->w) + "x" + std::to_string(a->h) + " and " +
                   std::to_string(b->w) + "x" + std::to_string(b->h);
    return diff;
  }
  // After conversion both sides share one channel order, so whole pixels can be compared as
  // integers whatever format came in.
  SurfacePtr left(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr right(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!left || !right) {
    diff.problem = SDL_GetError();
    return diff;
  }
  diff.compared = true;
  diff.width = a->w;
  diff.height = a->h;
  for (int y = 0; y < diff.height; ++y) {
    // Pitch counts bytes and may include padding, so rows are stepped in bytes before the cast to
    // pixels.
    const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(left->pixels) + y * left->pitch);
    const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(right->pixels) + y * right->pitch);
    for (int x = 0; x < diff.width; ++x) {
      if (rowA[x] == rowB[x]) continue;
      int largest = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int channelA = static_cast<int>((rowA[x] >> shift) & 0xFF);
        const int channelB = static_cast<int>((rowB[x] >> shift) & 0xFF);
        largest = std::max(largest, std::abs(channelA - channelB));
      }
      ++diff.differing;
      // Strictly greater: with tolerance 8, a channel off by 8 passes and one off by 9 counts.
      if (largest > tolerance) ++diff.beyondTolerance;
      diff.maxDelta = std::max(diff.maxDelta, largest);
    }
  }
  return diff;
}

ImageDiff DiffPngFiles(const std::string& a, const std::string& b, int tolerance) {
  SurfacePtr left(IMG_Load(a.c_str()));
  SurfacePtr right(IMG_Load(b.c_str()));
  if (!left || !right) {
    ImageDiff diff;
    diff.tolerance = tolerance;
    diff.problem = "cannot read " + (left ? b : a) + ": " + IMG_GetError();
    return diff;
  }
  return DiffSurfaces(left.get(), right.get(), tolerance);
}

}  // namespace engine
