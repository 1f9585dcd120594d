// Draws the scene with SDL2's renderer, in tree order: Image (sprite, stretched or nine-sliced, or
// colour rectangle, rounded and outlined; tinted, faded by the canvas groups above, partly filled,
// rotated), Text (with outline and drop shadow), ParticleEmitter particles and Shade (a colour
// with holes). A RectMask clips
// its node's subtree to the node's rectangle.
// The canvas is letterboxed into the output (bars on the sides that do not fit).
//
// Two outputs: a window's renderer (presented after each frame), or an offscreen target texture
// on a software renderer, which needs no display (works with SDL_VIDEODRIVER=dummy) and can be
// saved as a PNG. Sprite paths are relative to the content folder given at construction.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/PanelRasters.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/ShadeLayers.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"

namespace engine {

class Image;
class Node;
class ParticleEmitter;
class Shade;
class Text;

struct SdlRendererSettings {
  std::filesystem::path contentRoot;
  FontFiles fonts;
  Color barColor = Color::Black();     // outside the canvas
  Color canvasColor = Color::Black();  // behind the scene
  // Draw each primitive the cheapest way that gives the same pixels; off, everything goes the
  // general way (geometry and rotated copies), the reference the fast ways are checked against.
  bool fastPaths = true;
};

class SdlRenderer final : public Renderer {
 public:
  // Draws into a window's renderer (not owned) and presents each frame.
  SdlRenderer(SDL_Renderer* windowRenderer, SdlRendererSettings settings);
  // An offscreen renderer of width x height pixels; nullptr (logged) when SDL cannot make one.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(SdlRendererSettings settings, int width = 1080,
                                                      int height = 1920);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render(const Scene& scene) override { Render(scene, std::nullopt); }
  // Offscreen: draws only what lies inside `canvasDamage` (canvas coordinates) over the last
  // picture, which stays as it was elsewhere. Without it, without a last picture of the same
  // layout, or into a window (whose back buffer is undefined after a present) draws it all.
  void Render(const Scene& scene, const std::optional<Rect>& canvasDamage);
  // The target pixels the last Render drew (all of them unless it drew in part).
  const SDL_Rect& LastDrawn() const { return lastDrawn_; }
  // Offscreen only: copies `rect` of the picture into the same place of `surface` (converting
  // its pixel format). False when it cannot (a rectangle outside the surface, no picture).
  bool CopyTo(SDL_Surface* surface, const SDL_Rect& rect);
  // Offscreen only: writes the last frame. False (logged) on failure.
  bool SavePng(const std::string& path);

  bool IsOffscreen() const { return target_ != nullptr; }
  const RenderStats& LastFrame() const { return stats_; }
  const Letterbox& LastLetterbox() const { return letterbox_; }
  SpriteCache& Sprites() { return *sprites_; }
  TextCache& Texts() { return *texts_; }
  ShadeLayers& Shades() { return *shades_; }
  PanelRasters& Panels() { return *panels_; }

 private:
  struct Offscreen {};
  SdlRenderer(Offscreen, SurfacePtr surface, SdlRendererPtr renderer, SdlRendererSettings settings,
              int width, int height);

  void DrawNode(const Node& node, float groupAlpha);
  // Clip to the node's mask when it has one; false when nothing below it can show.
  bool EnterMask(const Node& node);
  void LeaveMask(const Node& node);
  void DrawImage(const Image& image, const Affine& localToTarget, float groupAlpha);
  void DrawSprite(const Image& image, const Affine& localToTarget, const Rect& rect, Color color);
  // Where a simple sprite is drawn (its rectangle kept to the sprite's aspect when it asks) and the
  // raster size the cache is asked for; nullopt when it is scaled away.
  struct SpritePlacement {
    Rect drawn;
    int rasterWidth = 0;
    int rasterHeight = 0;
  };
  std::optional<SpritePlacement> PlaceSprite(const Image& image, const Affine& localToTarget, const Rect& rect);
  // Warms the sprites of the subtrees the scene asked for (WarmRequests), at the sizes PlaceSprite
  // gives them now.
  void WarmRequestedSprites(const Scene& scene);
  void WarmSubtree(const Node& node);
  // A texture at its own size: only its visible pixels, solid ones unblended.
  void CopyOneToOne(const SpriteTexture& sprite, const SDL_Rect& destination, bool fullAlpha);
  void DrawSliced(const Image& image, const Affine& localToTarget, const Rect& rect, Color color);
  void DrawColorRect(const Affine& localToTarget, const Rect& rect, float cornerRadius, Color color);
  // The fast way for an upright rectangle: filled rectangles, and round corners copied from their
  // kept rasters.
  void FillUprightRect(const Affine& localToTarget, const Rect& rect, float radius, SDL_Color tint);
  // A filled rectangle snapped to whole pixels as the triangles of a fan are (FillSnapped), in
  // the renderer's draw colour and blend mode; an opaque `tint` is copied from its kept strip.
  void FillSnappedRect(float x0, float y0, float x1, float y1, SDL_Color tint);
  void DrawOutlinedRect(const Affine& localToTarget, const Rect& rect, float cornerRadius,
                        float outlineWidth, Color fill, Color outline);
  void DrawText(const Text& text, const Affine& localToTarget, float groupAlpha);
  void DrawParticles(const ParticleEmitter& emitter, float groupAlpha);
  void DrawShade(const Shade& shade, const Affine& localToTarget, float groupAlpha);

  // Declared first so that it goes last: the caches' textures belong to it.
  SurfacePtr offscreenSurface_;
  SdlRendererPtr ownedRenderer_;
  SDL_Renderer* renderer_;
  SdlRendererSettings settings_;
  TexturePtr target_;
  bool pictureDrawn_ = false;  // target_ holds a picture drawn before
  SDL_Rect lastDrawn_{0, 0, 0, 0};
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<ShadeLayers> shades_;
  std::unique_ptr<PanelRasters> panels_;
  Letterbox letterbox_;
  Affine canvasToTarget_;
  RenderStats stats_;
  std::vector<SDL_Rect> clipStack_;      // target pixels; the first is the canvas viewport
  std::vector<const Node*> maskOwners_;  // the masked nodes whose clips are on the stack
  bool imageLibraryReady_ = false;
  int budgetWidth_ = 0;  // the output size the caches' byte budgets were set for
  int budgetHeight_ = 0;
};

}  // namespace engine
