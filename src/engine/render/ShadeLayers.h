// The drawing of Shade components on one SDL renderer: away from the holes the shade is one colour
// at one alpha, a blended fill (the pixels a dimming of plain blended rectangles has; a copy of an
// opaque strip at that alpha would be quicker but rounds a level apart); around each group of
// holes it is a small raster whose alpha falls to 0 inside them, made once for those holes where
// they are and kept while they stay there.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/render/LruCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/Math.h"

namespace engine {

// A hole in target pixels (y down).
struct PixelHole {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
  float radius = 0.0f;
};

class ShadeLayers {
 public:
  static constexpr std::size_t kKeptHoleRasters = 24;
  static constexpr std::size_t kHoleRasterBytes = 4u << 20;

  explicit ShadeLayers(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The shade over the target box [x0, x1) x [y0, y1) (whole pixels) in `tint`, with the holes.
  void DrawUpright(const SDL_Rect& box, const std::vector<PixelHole>& holes, SDL_Color tint);
  // The whole shade as one raster of `size` pixels (holes in its own pixels), copied to
  // `destination` turned by `angleDegrees`: the general way, for any transform.
  void DrawRaster(int width, int height, const std::vector<PixelHole>& holes, SDL_Color tint,
                  const SDL_FRect& destination, double angleDegrees, bool mirrored);

  std::size_t RasterCount() const { return holeRasters_.Size(); }
  std::size_t RasterBytes() const { return holeRasters_.Bytes(); }

 private:
  // Holes quantised to 1/8 pixel, relative to the raster's corner, with the raster's size and tint.
  using Key = std::vector<std::int32_t>;
  struct Raster {
    TexturePtr texture;
  };

  SDL_Texture* HoleRaster(const SDL_Rect& area, const std::vector<PixelHole>& holes, SDL_Color tint);
  void FillUniform(const SDL_Rect& rect, SDL_Color tint);

  SDL_Renderer* renderer_;
  LruCache<Key, Raster> holeRasters_{kKeptHoleRasters, kHoleRasterBytes};
};

}  // namespace engine
