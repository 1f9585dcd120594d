// A sprite file made into the pixels a sprite texture is made of: read from the content folder,
// an SVG rasterised at the given size (a PNG as it is), measured (opaque, alpha regions) and
// converted to the format the texture is made in. It touches no cache and no renderer, so the
// raster worker makes rasters the same way, with the same pixels, on its own thread.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/AlphaRegions.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct SpriteRaster {
  SurfacePtr surface;  // in the texture's format; nullptr when the file gave nothing
  int width = 0;
  int height = 0;
  bool opaque = false;
  AlphaRegions regions;  // measured for sprites that are not opaque
  std::string failure;   // why there is no surface (empty: no reason known)
};

bool IsSvgPath(const std::string& path);
// Whether every pixel of the surface is fully opaque.
bool IsOpaqueSurface(SDL_Surface* surface);
// `surface` in the format a texture of it is made in (textureFormat 0: as it is), or nullptr
// when it is in that format already. A solid sprite needs no alpha channel and copies faster
// without one.
SurfacePtr TextureSurface(SDL_Surface* surface, bool opaque, Uint32 textureFormat);
// The file's pixels: an SVG at width x height, anything else at its own size (width and height
// 0: an SVG at its own size too). Not measured nor converted.
SurfacePtr LoadSpriteFile(const std::filesystem::path& contentRoot, const std::string& path, int width, int height,
                          std::string& failure);
// An SVG document's own size in whole pixels, read from the width and height of its root element
// when both are plain whole numbers (with or without "px"), which is the size the rasteriser
// gives it; nullopt for anything else (other units, fractions, sizes from the view box), which
// only a raster tells.
std::optional<std::pair<int, int>> ReadSvgSize(std::string_view document);
// The raster of `path` at width x height, ready to become a texture in textureFormat.
SpriteRaster MakeSpriteRaster(const std::filesystem::path& contentRoot, const std::string& path, int width,
                              int height, Uint32 textureFormat);

}  // namespace engine
