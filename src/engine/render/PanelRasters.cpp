/*
 * Draws triangle fans and opaque rectangles by copying textures that are made on first use and
 * kept in two caches. DrawFan moves a fan to its apex's whole pixel, looks it up by tint and
 * shape, and lets Make draw it through a software renderer when it is absent. FillOpaque tiles its
 * rectangle with a solid strip kept per colour. Both draw into the renderer's current target under
 * its current clip, so callers set those first.
 */
#include "engine/render/PanelRasters.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/BitCast.h"

namespace engine {

void PanelRasters::DrawFan(const std::vector<Vec2>& fan, SDL_Color tint) {
  if (fan.size() < 3) return;
  // Moved by whole pixels to the apex's pixel, the fan covers the same pixels around it.
  const float originX = std::floor(fan.front().x);
  const float originY = std::floor(fan.front().y);
  std::vector<Vec2> local;
  local.reserve(fan.size());
  // The key is the packed tint followed by the bits of each shifted coordinate, so two fans share
  // a raster only when their fractions agree exactly: an apex at 100.25 and one at 340.25 both
  // become 0.25.
  Key key{static_cast<std::uint32_t>(tint.r) << 24 | static_cast<std::uint32_t>(tint.g) << 16 |
          static_cast<std::uint32_t>(tint.b) << 8 | tint.a};
  for (const Vec2& point : fan) {
    local.push_back({point.x - originX, point.y - originY});
    key.push_back(engine::BitCast<std::uint32_t>(local.back().x));
    key.push_back(engine::BitCast<std::uint32_t>(local.back().y));
  }
  const Corner* corner = nullptr;
  if (Corner* kept = kept_.Find(key)) corner = kept;
  if (!corner) corner = Make(key, local, tint);
  if (!corner) return;
  const SDL_Rect destination{static_cast<int>(originX) + corner->area.x, static_cast<int>(originY) + corner->area.y,
                             corner->area.w, corner->area.h};
  SDL_RenderCopy(renderer_, corner->texture.get(), nullptr, &destination);
}

const PanelRasters::Corner* PanelRasters::Make(const Key& key, const std::vector<Vec2>& local, SDL_Color tint) {
  float minX = local.front().x;
  float minY = local.front().y;
  float maxX = minX;
  float maxY = minY;
  for (const Vec2& point : local) {
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
    maxX = std::max(maxX, point.x);
    maxY = std::max(maxY, point.y);
  }
  // One spare pixel is left on each side: points from -7.3 to 0.25 give x0 = -9 and a width of 2 +
  // 9 = 11.
  const int x0 = static_cast<int>(std::floor(minX)) - 1;
  const int y0 = static_cast<int>(std::floor(minY)) - 1;
  const SDL_Rect area{x0, y0, static_cast<int>(std::ceil(maxX)) + 1 - x0, static_cast<int>(std::ceil(maxY)) + 1 - y0};
  // Bounds the scratch allocation; a null result makes DrawFan draw nothing for this fan.
  if (area.w <= 0 || area.h <= 0 || area.w > 4096 || area.h > 4096) return nullptr;
  SurfacePtr scratch(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scratch) return nullptr;
  SDL_FillRect(scratch.get(), nullptr, 0);
  {
    SdlRendererPtr painter(SDL_CreateSoftwareRenderer(scratch.get()));
    if (!painter) return nullptr;
    std::vector<SDL_Vertex> vertices;
    for (const Vec2& point : local)
      vertices.push_back({{point.x - static_cast<float>(x0), point.y - static_cast<float>(y0)}, tint, {0.0f, 0.0f}});
    std::vector<int> indices;
    for (int rim = 1; rim + 1 < static_cast<int>(vertices.size()); ++rim)
      for (const int index : {0, rim, rim + 1}) indices.push_back(index);
    // Unblended onto the clear scratch: the covered pixels get the tint, alpha and all.
    SDL_SetRenderDrawBlendMode(painter.get(), SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(painter.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    // SDL may batch the geometry, so it is flushed into the scratch surface before the texture is
    // made from it.
    SDL_RenderFlush(painter.get());
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, scratch.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const std::size_t bytes = static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4;
  // The newest entry survives its own insertion, so the returned pointer holds until a later
  // insertion drops it.
  Corner& kept = kept_.Insert(key, Corner{std::move(texture), area}, bytes);
  return &kept;
}

void PanelRasters::FillOpaque(const SDL_Rect& rect, SDL_Color colour) {
  if (rect.w <= 0 || rect.h <= 0) return;
  // Alpha is left out of the key because the strip is filled at 255 whatever the colour carries.
  const std::uint32_t key = static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
  SDL_Texture* strip = nullptr;
  if (TexturePtr* kept = strips_.Find(key)) strip = kept->get();
  if (!strip) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kStripWidth, kStripRows, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    strip = strips_.Insert(key, std::move(texture), static_cast<std::size_t>(kStripWidth) * kStripRows * 4).get();
  }
  for (int y = rect.y; y < rect.y + rect.h; y += kStripRows) {
    // The last row and column of tiles are cut to what remains: a width of 600 is copied as 256,
    // 256 and 88.
    const int rows = std::min(kStripRows, rect.y + rect.h - y);
    for (int x = rect.x; x < rect.x + rect.w; x += kStripWidth) {
      const int columns = std::min(kStripWidth, rect.x + rect.w - x);
      const SDL_Rect source{0, 0, columns, rows};
      const SDL_Rect destination{x, y, columns, rows};
      SDL_RenderCopy(renderer_, strip, &source, &destination);
    }
  }
}

}  // namespace engine
