/*
 * Draws a translucent colour with rounded holes cut out of it, keeping the costly per-pixel work
 * to small areas around the holes. For an upright box, nearby holes are gathered into groups with
 * separate areas; plain rectangles fill everything else, and each group's area is copied from a
 * raster. A turned or mirrored shade is drawn from one raster of its whole size. Both ways get
 * their rasters from HoleRaster, which keeps them by size, colour and hole shape. No pixel of an
 * upright box may be covered twice, or the tint would blend twice and show darker.
 */
#include "engine/render/ShadeLayers.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Shade.h"

namespace engine {
namespace {

// A hole's box grown to whole pixels, with a pixel more for its smoothed edge.
SDL_Rect PixelBounds(const PixelHole& hole) {
  // A hole from 10.3 to 20.6 gets bounds from 9 to 22, 13 pixels wide.
  const int x0 = static_cast<int>(std::floor(hole.x0)) - 1;
  const int y0 = static_cast<int>(std::floor(hole.y0)) - 1;
  const int x1 = static_cast<int>(std::ceil(hole.x1)) + 1;
  const int y1 = static_cast<int>(std::ceil(hole.y1)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect result{};
  SDL_UnionRect(&a, &b, &result);
  return result;
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// Holes whose bounds overlap gathered into groups, each with its bounds clipped to the box.
struct HoleGroup {
  SDL_Rect area;
  std::vector<PixelHole> holes;
};
// Drops holes whose bounds miss the box, and returns groups whose areas do not overlap and lie
// inside it. Only the areas are clipped: the holes keep their full shape, so a hole cut by the
// box's edge is still rounded correctly.
std::vector<HoleGroup> GroupHoles(const std::vector<PixelHole>& holes, const SDL_Rect& box) {
  std::vector<HoleGroup> groups;
  for (const PixelHole& hole : holes) {
    SDL_Rect bounds{};
    const SDL_Rect grown = PixelBounds(hole);
    if (!SDL_IntersectRect(&grown, &box, &bounds)) continue;
    groups.push_back({bounds, {hole}});
  }
  // Starts over after each merge, because a grown area can reach a group already passed. With
  // spans 0-10, 20-30 and 5-25, the first and third join into 0-25, which then overlaps the
  // second. Each merge removes a group, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < groups.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < groups.size() && !merged; ++j) {
        if (!Overlap(groups[i].area, groups[j].area)) continue;
        groups[i].area = Union(groups[i].area, groups[j].area);
        groups[i].holes.insert(groups[i].holes.end(), groups[j].holes.begin(), groups[j].holes.end());
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return groups;
}

// Cache keys hold eighths of a pixel, so that tiny differences share a raster: 2.25 and 2.3 both
// become 18.
std::int32_t Eighths(float pixels) { return static_cast<std::int32_t>(std::lround(pixels * 8.0f)); }

}  // namespace

// The holes are in the same target pixels as the box. For a box 100 x 100 at the origin with one
// group at (20, 30) sized 40 x 10, the bands are 0-30, 30-40 and 40-100; the middle one is filled
// from 0 to 20 and from 60 to 100, and the group's raster fills the gap.
void ShadeLayers::DrawUpright(const SDL_Rect& box, const std::vector<PixelHole>& holes, SDL_Color tint) {
  if (box.w <= 0 || box.h <= 0 || tint.a == 0) return;
  const std::vector<HoleGroup> groups = GroupHoles(holes, box);
  // Bands between the groups' top and bottom edges; in each, the runs between the groups that
  // span it are one colour.
  std::vector<int> edges{box.y, box.y + box.h};
  for (const HoleGroup& group : groups) {
    edges.push_back(group.area.y);
    edges.push_back(group.area.y + group.area.h);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  // Every group's top and bottom is an edge, so a group either spans a band fully or stays out of
  // it.
  for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
    const int top = edges[band];
    const int bottom = edges[band + 1];
    std::vector<std::pair<int, int>> covered;
    for (const HoleGroup& group : groups)
      if (group.area.y <= top && group.area.y + group.area.h >= bottom)
        covered.emplace_back(group.area.x, group.area.x + group.area.w);
    std::sort(covered.begin(), covered.end());
    int x = box.x;
    for (const auto& [from, to] : covered) {
      if (from > x) FillUniform({x, top, from - x, bottom - top}, tint);
      x = std::max(x, to);
    }
    if (x < box.x + box.w) FillUniform({x, top, box.x + box.w - x, bottom - top}, tint);
  }
  for (const HoleGroup& group : groups) {
    // Holes are moved to the group's own corner, so a group that shifts by whole pixels finds the
    // same raster again.
    std::vector<PixelHole> local;
    for (const PixelHole& hole : group.holes)
      local.push_back({hole.x0 - static_cast<float>(group.area.x), hole.y0 - static_cast<float>(group.area.y),
                       hole.x1 - static_cast<float>(group.area.x), hole.y1 - static_cast<float>(group.area.y),
                       hole.radius});
    if (SDL_Texture* raster = HoleRaster({0, 0, group.area.w, group.area.h}, local, tint))
      SDL_RenderCopy(renderer_, raster, nullptr, &group.area);
  }
}

// Here the holes are measured from the raster's top left corner. The raster is stretched to the
// destination and turned about its middle.
void ShadeLayers::DrawRaster(int width, int height, const std::vector<PixelHole>& holes, SDL_Color tint,
                             const SDL_FRect& destination, double angleDegrees, bool mirrored) {
  if (width <= 0 || height <= 0 || tint.a == 0) return;
  if (SDL_Texture* raster = HoleRaster({0, 0, width, height}, holes, tint))
    SDL_RenderCopyExF(renderer_, raster, nullptr, &destination, angleDegrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Leaves its blend mode and colour set on the renderer.
void ShadeLayers::FillUniform(const SDL_Rect& rect, SDL_Color tint) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
  SDL_RenderFillRect(renderer_, &rect);
}

// Uses only the size of the area. The returned texture stays owned by the cache; a failure gives
// nullptr and stores nothing, so the next call tries again.
SDL_Texture* ShadeLayers::HoleRaster(const SDL_Rect& area, const std::vector<PixelHole>& holes, SDL_Color tint) {
  Key key{area.w, area.h, tint.r, tint.g, tint.b, tint.a};
  for (const PixelHole& hole : holes)
    for (const float value : {hole.x0, hole.y0, hole.x1, hole.y1, hole.radius}) key.push_back(Eighths(value));
  if (Raster* kept = holeRasters_.Find(key)) return kept->texture.get();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  const Uint32 colour = static_cast<Uint32>(tint.r) << 16 | static_cast<Uint32>(tint.g) << 8 | tint.b;
  for (int y = 0; y < area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < area.w; ++x) {
      const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float open = 0.0f;
      // The largest coverage wins instead of a sum, so overlapping holes do not open a pixel
      // further than the widest of them does.
      for (const PixelHole& hole : holes)
        open = std::max(open, RoundedRectCoverage({hole.x0, hole.y0, hole.x1 - hole.x0, hole.y1 - hole.y0},
                                                  hole.radius, centre));
      // A tint alpha of 200 under a coverage of 0.25 gives 150. A fully open pixel is written as
      // zero, colour included.
      const auto alpha = static_cast<Uint32>(std::lround(static_cast<float>(tint.a) * (1.0f - open)));
      row[x] = alpha << 24 | (alpha ? colour : 0u);
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const std::size_t bytes = static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h) * 4;
  Raster& kept = holeRasters_.Insert(key, Raster{std::move(texture)}, bytes);
  return kept.texture.get();
}

}  // namespace engine
