// The drawing of Shade components on one SDL renderer, from rasters made once per look and kept:
// away from the holes the shade is one colour at one alpha, copied from a strip of that colour
// made opaque with the alpha applied by the copy (SDL's quickest blend, far quicker than a
// blended fill); around each group of holes it is a small raster whose alpha falls to 0 inside
// them, made once for those holes where they are and kept while they stay there.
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
  static constexpr int kStripRows = 64;
  static constexpr std::size_t kKeptHoleRasters = 24;
  static constexpr std::size_t kHoleRasterBytes = 4u << 20;

  explicit ShadeLayers(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The shade over the target box [x0, x1) x [y0, y1) (whole pixels) in `tint`, with the holes.
  void DrawUpright(const SDL_Rect& box, const std::vector<PixelHole>& holes, SDL_Color tint);
  // The whole shade as one raster of `size` pixels (holes in its own pixels), copied to
  // `destination` turned by `angleDegrees`: the general way, for any transform.
  void DrawRaster(int width, int height, const std::vector<PixelHole>& holes, SDL_Color tint,
                  const SDL_FRect& destination, double angleDegrees, bool mirrored);

  std::size_t RasterCount() const { return holeRasters_.Size() + (strip_ ? 1 : 0); }
  std::size_t RasterBytes() const { return holeRasters_.Bytes() + stripBytes_; }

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
  TexturePtr strip_;  // kStripRows rows of the tint's colour, opaque
  int stripWidth_ = 0;
  SDL_Color stripColor_{0, 0, 0, 0};
  std::size_t stripBytes_ = 0;
};

}  // namespace engine
