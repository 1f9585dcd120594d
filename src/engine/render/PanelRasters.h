// Upright plain colour rectangles on one SDL renderer (panels, cards, wells), drawn from rasters
// made once and kept, with the pixels the renderer's fills and fans give:
//   - opaque areas are copied from a strip of their colour: SDL copies a texture row by row far
//     faster than it fills a rectangle, and the copy is exact;
//   - each round corner is the fan of triangles the renderer would draw there, drawn once by SDL
//     itself onto a scratch surface and copied from then on, so a rounded panel is a nine-slice
//     of its own corners and its middle. Corners are kept by their fan relative to its
//     whole-pixel position and their colour, so every panel of one size and colour shares them.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/LruCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/Math.h"

namespace engine {

class PanelRasters {
 public:
  static constexpr std::size_t kKept = 256;
  static constexpr std::size_t kKeptBytes = 2u << 20;
  static constexpr int kStripWidth = 256;
  static constexpr int kStripRows = 64;
  static constexpr std::size_t kKeptStrips = 16;

  explicit PanelRasters(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the triangle fan (the apex first, then the rim points in order) in `tint` onto the
  // renderer, as SDL_RenderGeometry would (unblended for an opaque tint, blended otherwise).
  void DrawFan(const std::vector<Vec2>& fan, SDL_Color tint);
  // Fills `rect` with an opaque colour (its alpha is ignored), as an unblended fill would.
  void FillOpaque(const SDL_Rect& rect, SDL_Color colour);

  std::size_t Count() const { return kept_.Size() + strips_.Size(); }
  std::size_t Bytes() const { return kept_.Bytes() + strips_.Bytes(); }

 private:
  using Key = std::vector<std::uint32_t>;
  struct Corner {
    TexturePtr texture;
    SDL_Rect area{};  // relative to the fan's whole-pixel origin
  };

  const Corner* Make(const Key& key, const std::vector<Vec2>& local, SDL_Color tint);

  SDL_Renderer* renderer_;
  LruCache<Key, Corner> kept_{kKept, kKeptBytes};
  LruCache<std::uint32_t, TexturePtr> strips_{kKeptStrips};
};

}  // namespace engine
