/*
 * Draws a scene through SDL into a window, presented after each frame, or into an offscreen target
 * that keeps its picture. Render fits the canvas to the output, fills the background and walks the
 * tree; DrawNode passes a node's components to the method for their kind, while EnterMask and
 * LeaveMask narrow and restore the clip. Those methods map node-local rectangles to target pixels
 * and fetch textures from the caches. They share letterbox_, canvasToTarget_ and clipStack_, which
 * Render sets before the walk. With fastPaths on, upright shapes become whole-pixel fills and
 * copies.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/PngFile.h"
#include "engine/render/TargetQuad.h"
#include "engine/render/TextBudget.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

constexpr int kMaxOffscreenSize = 8192;
// What the caches may hold, in screens of the output's size: sprite rasters with their scaled
// and turned copies (a tab's art is a few screens' worth), and texts.
constexpr std::size_t kSpriteScreens = 8;
constexpr std::size_t kTextScreens = 1;
// Steps per quarter turn, 15 degrees each. A corner therefore has seven points, and the code that
// indexes an outline by corner counts in kCornerSegments + 1.
constexpr int kCornerSegments = 6;
// Drawn where a sprite file is missing: a quiet grey, never a loud colour.
constexpr Color kPlaceholderColor{0.62f, 0.62f, 0.68f, 0.35f};

Uint8 ToByte(float component) {
  // Clamped before scaling, so out-of-range colours cannot wrap in the byte: 0.35 gives 89 and 1.7
  // gives 255.
  return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The rectangle before any turn, centred on the quad. SDL turns a copy about its destination's
// centre by default, so the angle can be passed along separately.
SDL_FRect DestinationOf(const TargetQuad& quad) {
  return {quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f, quad.size.x,
          quad.size.y};
}

int CeilPixels(float pixels) {
  // Written as a negated comparison so that NaN also gives 1. The cap of 16384 is applied before
  // the conversion, which keeps a huge float from overflowing the int.
  if (!(pixels > 0.0f)) return 1;
  return static_cast<int>(std::ceil(std::min(pixels, 16384.0f)));
}

// Pixels of the raster for a drawing `pixels` wide now that grows `growth` times larger while its
// tweens play: the largest it gets, so that one raster serves the whole tween (never above
// `limit` unless it is that large now).
int RasterPixels(float pixels, float growth, float limit) {
  if (growth <= 1.0f) return CeilPixels(pixels);
  // The grown size comes of a division by the value now: a rounding error above a whole pixel is
  // no reason for the next raster size up.
  constexpr float kRoundingError = 0.01f;
  // For 100 pixels growing 1.5 times the raster is 150 wide. With a limit of 1920, a drawing 1500
  // wide stops at 1920 instead of 2250, while one already 2500 wide keeps 2500 through the outer
  // max. A product of 120.00001 still gives 120, not 121.
  return std::max(CeilPixels(pixels), CeilPixels(std::min(pixels * growth, limit) - kRoundingError));
}

// Corner points of a rounded rectangle in local space, counter-clockwise, always
// 4 * (kCornerSegments + 1) of them (a zero radius repeats each corner), so that two outlines of
// the same rectangle pair up point by point.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
  std::vector<Vec2> points;
  points.reserve(4 * (kCornerSegments + 1));
  // Corner centres in the order bottom right, top right, top left, bottom left (y up), matching
  // start angles of -90, 0, 90 and 180 degrees. The radius must not exceed half the shorter side
  // or the centres would cross; the callers clamp it.
  const Vec2 centers[4] = {{rect.x + rect.width - radius, rect.y + radius},
                           {rect.x + rect.width - radius, rect.y + rect.height - radius},
                           {rect.x + radius, rect.y + rect.height - radius},
                           {rect.x + radius, rect.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = static_cast<float>(corner) * 90.0f - 90.0f;
    for (int step = 0; step <= kCornerSegments; ++step) {
      const float degrees = start + 90.0f * static_cast<float>(step) / kCornerSegments;
      const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
      points.push_back(centers[corner] + Vec2{std::cos(radians), std::sin(radians)} * radius);
    }
  }
  return points;
}

// Corner points of a (rounded) rectangle in local space, counter-clockwise.
std::vector<Vec2> RectOutline(const Rect& rect, float radius) {
  // A radius of up to half a unit counts as square and gives four points instead of 28, so callers
  // must take the count from the result.
  if (radius <= 0.5f) return {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
  return RoundedOutline(rect, radius);
}

Rect Inset(const Rect& rect, float by) {
  // The size stops at zero, so an inset wider than half the rectangle gives an empty one and not a
  // negative size.
  return {rect.x + by, rect.y + by, std::max(0.0f, rect.width - 2.0f * by),
          std::max(0.0f, rect.height - 2.0f * by)};
}

// Whether a local-to-target transform keeps rectangles axis-aligned (no turn, no flip).
bool IsUpright(const Affine& m) {
  // An upright transform has a negative d because the canvas's y runs up and the target's runs
  // down.
  return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0.0f && m.d < 0.0f;
}

// A local rectangle's bounds in target pixels under an upright transform.
struct TargetBox {
  float x0, y0, x1, y1;
};
TargetBox BoxOf(const Affine& m, const Rect& rect) {
  // The rectangle's lower corner lands lower on the target, at the larger y, so the two mapped
  // corners are sorted to make x0, y0 the top left.
  const Vec2 a = m.Apply(rect.Min());
  const Vec2 b = m.Apply(rect.Max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Triangles cover the pixel columns floor(left) .. floor(right) - 1 (and rows alike); a filled
// rectangle snapped the same way covers the same pixels.
SDL_Rect Snapped(float x0, float y0, float x1, float y1) {
  // Edges from 10.7 to 20.2 give left 10 and width 10, columns 10 to 19. Both edges are floored,
  // not the width, so two rectangles that share an edge neither overlap nor leave a gap.
  const int left = static_cast<int>(std::floor(x0));
  const int top = static_cast<int>(std::floor(y0));
  return {left, top, static_cast<int>(std::floor(x1)) - left, static_cast<int>(std::floor(y1)) - top};
}

// The destination of a one-to-one copy of a texture whose float destination is `destination`,
// placed where SDL places a float rectangle (its corner truncated to whole pixels).
SDL_Rect OneToOne(const SDL_FRect& destination, int width, int height) {
  return {static_cast<int>(destination.x), static_cast<int>(destination.y), width, height};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect result{};
  // Without an overlap the result has zero size at a's corner, whatever SDL left in the output, so
  // callers can simply test the width and height.
  if (!SDL_IntersectRect(&a, &b, &result)) return {a.x, a.y, 0, 0};
  return result;
}

// The whole target pixels a node-local rectangle covers (its bounding box when turned).
SDL_Rect PixelBounds(const Affine& localToTarget, const Rect& rect) {
  // The bounds start inside out, so the first corner sets all four of them.
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vec2 corner : {rect.Min(), Vec2{rect.x + rect.width, rect.y}, rect.Max(), Vec2{rect.x, rect.y + rect.height}}) {
    const Vec2 at = localToTarget.Apply(corner);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  // Edges are rounded to the nearest pixel, as EnterMask does, and the size is the difference of
  // the rounded edges.
  const int x0 = static_cast<int>(std::lround(low.x));
  const int y0 = static_cast<int>(std::lround(low.y));
  return {x0, y0, static_cast<int>(std::lround(high.x)) - x0, static_cast<int>(std::lround(high.y)) - y0};
}

}  // namespace

// Draws with a renderer owned by the caller. target_ stays empty, which is how the other methods
// tell a window from an offscreen picture: Render presents, while CopyTo and SavePng refuse.
SdlRenderer::SdlRenderer(SDL_Renderer* windowRenderer, SdlRendererSettings settings)
    : renderer_(windowRenderer), settings_(std::move(settings)) {
  imageLibraryReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  sprites_ = std::make_unique<SpriteCache>(renderer_, settings_.contentRoot);
  if (settings_.fastPaths) sprites_->SetTextureFormat(SDL_PIXELFORMAT_ARGB8888);
  texts_ = std::make_unique<TextCache>(renderer_, settings_.fonts);
  shades_ = std::make_unique<ShadeLayers>(renderer_);
  panels_ = std::make_unique<PanelRasters>(renderer_);
}

// Takes over the surface and the software renderer that draws on it. renderer_ is initialised from
// ownedRenderer_, so the class must declare ownedRenderer_ first. A failed target texture is not
// reported here; CreateOffscreen checks target_ afterwards.
SdlRenderer::SdlRenderer(Offscreen, SurfacePtr surface, SdlRendererPtr renderer,
                         SdlRendererSettings settings, int width, int height)
    : offscreenSurface_(std::move(surface)),
      ownedRenderer_(std::move(renderer)),
      renderer_(ownedRenderer_.get()),
      settings_(std::move(settings)) {
  imageLibraryReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  width, height));
  sprites_ = std::make_unique<SpriteCache>(renderer_, settings_.contentRoot);
  if (settings_.fastPaths) sprites_->SetTextureFormat(SDL_PIXELFORMAT_ARGB8888);
  texts_ = std::make_unique<TextCache>(renderer_, settings_.fonts);
  shades_ = std::make_unique<ShadeLayers>(renderer_);
  panels_ = std::make_unique<PanelRasters>(renderer_);
}

SdlRenderer::~SdlRenderer() {
  // Textures before the renderer that made them.
  sprites_.reset();
  texts_.reset();
  shades_.reset();
  panels_.reset();
  target_.reset();
}

// Builds the parts in order of dependence: surface, software renderer, then the object with its
// target texture. A failure at any step is logged and gives null, and the handles already made
// release what they hold.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(SdlRendererSettings settings, int width,
                                                          int height) {
  if (width <= 0 || height <= 0 || width > kMaxOffscreenSize || height > kMaxOffscreenSize) {
    Log::Error("[Renderer] Offscreen size out of range: " + std::to_string(width) + "x" +
               std::to_string(height));
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    Log::Error(std::string("[Renderer] Cannot allocate the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    Log::Error(std::string("[Renderer] Cannot create the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> result(new SdlRenderer(Offscreen{}, std::move(surface),
                                                      std::move(renderer), std::move(settings),
                                                      width, height));
  if (!result->target_) {
    Log::Error(std::string("[Renderer] Cannot create the offscreen target: ") + SDL_GetError());
    return nullptr;
  }
  return result;
}

// Draws one frame: it sizes the caches, maps the canvas, lays down the background and walks the
// tree under a stack of clips. canvasDamage narrows the work to one canvas rectangle, but only
// when the last picture is still kept at the same scale and place; otherwise the whole frame is
// drawn.
void SdlRenderer::Render(const Scene& scene, const std::optional<Rect>& canvasDamage) {
  stats_ = {};
  int width = 0;
  int height = 0;
  if (target_) {
    SDL_SetRenderTarget(renderer_, target_.get());
    SDL_QueryTexture(target_.get(), nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
  // Budgets follow the output's size, so they are set on the first frame and again only when that
  // size changes.
  if (width != budgetWidth_ || height != budgetHeight_) {
    budgetWidth_ = width;
    budgetHeight_ = height;
    const std::size_t screen = PixelBytes(width, height);
    sprites_->SetByteBudget(kSpriteScreens * screen);
    texts_->SetByteBudget(kTextScreens * screen);
  }
  const Letterbox letterbox = Letterbox::Fit(scene.Canvas(), {static_cast<float>(width), static_cast<float>(height)});
  // Only a kept picture (offscreen) can be drawn in part: a window's back buffer is undefined
  // after each present.
  const bool partial = canvasDamage && target_ && pictureDrawn_ && letterbox.scale == letterbox_.scale &&
                       letterbox.Viewport() == letterbox_.Viewport();
  // Replaced only after the comparison with the last frame's letterbox above. From here on the
  // drawing methods read the new one, through letterbox_ or the matrix made from it.
  letterbox_ = letterbox;
  canvasToTarget_ = CanvasToTargetMatrix(letterbox_);

  // The background is laid down unclipped and unblended, so it replaces the old pixels instead of
  // mixing with them.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  sprites_->BeginFrame();
  // Comes after the new matrix, since a warmed raster's size is worked out from the node's size in
  // target pixels.
  WarmRequestedSprites(scene);
  const Rect view = letterbox_.Viewport();
  SDL_Rect clip{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
  if (partial) {
    // The damage in target pixels, rounded outwards; the bars outside the canvas stay as drawn.
    const Vec2 a = canvasToTarget_.Apply(canvasDamage->Min());
    const Vec2 b = canvasToTarget_.Apply(canvasDamage->Max());
    // The y axis flips between canvas and target, so the mapped corners are sorted first. Flooring
    // the low edge and ceiling the high one keeps partly touched pixels: 15.0 to 30.75 becomes 15
    // to 31.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    clip = Intersect(clip, {x0, y0, x1 - x0, y1 - y0});
  } else {
    // Without bars the canvas fill below covers every pixel.
    const bool noBars = clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= width && clip.y + clip.h >= height;
    if (!settings_.fastPaths || !noBars) {
      const SDL_Color bars = ToSdl(settings_.barColor);
      SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
      SDL_RenderClear(renderer_);
    }
  }

  // In a partial frame this wipes just the damaged area. It must happen before the walk, or
  // translucent nodes would be blended over their own earlier picture.
  const SDL_Color canvas = ToSdl(settings_.canvasColor);
  SDL_SetRenderDrawColor(renderer_, canvas.r, canvas.g, canvas.b, 255);
  if (settings_.fastPaths) {
    panels_->FillOpaque(clip, canvas);
  } else {
    SDL_RenderFillRect(renderer_, &clip);
  }
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // The frame's clip is the bottom of the stack, so masks and texts can only narrow it and never
  // draw outside the damage. clipStack_ holds one entry more than maskOwners_ throughout the walk,
  // which keeps back() valid.
  clipStack_.assign(1, clip);
  maskOwners_.clear();
  // A node is drawn before its mask is entered, so its own picture is cut by the masks above it
  // and not by its own.
  WalkDrawTree(
      *scene.Root(),
      [this](const Node& node, float alpha) {
        DrawNode(node, alpha);
        return EnterMask(node);
      },
      [this](const Node& node) { LeaveMask(node); });

  SDL_RenderSetClipRect(renderer_, nullptr);
  // The part of the target this frame may have changed: the clip for a partial frame, otherwise
  // the whole output with its bars.
  lastDrawn_ = partial ? clip : SDL_Rect{0, 0, width, height};
  pictureDrawn_ = target_ != nullptr;
  if (!target_) SDL_RenderPresent(renderer_);
}

// Copies rect from the offscreen picture to the same position in surface, in the surface's pixel
// format. The rectangle must lie wholly inside the surface, because SDL writes straight into its
// memory. False means a refused argument, no offscreen target or a failed read.
bool SdlRenderer::CopyTo(SDL_Surface* surface, const SDL_Rect& rect) {
  if (!target_ || !surface || rect.w <= 0 || rect.h <= 0) return false;
  if (rect.x < 0 || rect.y < 0 || rect.x + rect.w > surface->w || rect.y + rect.h > surface->h) return false;
  SDL_SetRenderTarget(renderer_, target_.get());
  // The first pixel's address is y rows of pitch plus x pixels. With a pitch of 4320 and four
  // bytes per pixel, (10, 2) lies 2 * 4320 + 40 = 8680 bytes in. The products are made in
  // ptrdiff_t, not int.
  auto* pixels = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(rect.y) * surface->pitch +
                 static_cast<std::ptrdiff_t>(rect.x) * surface->format->BytesPerPixel;
  return SDL_RenderReadPixels(renderer_, &rect, surface->format->format, pixels, surface->pitch) == 0;
}

bool SdlRenderer::SavePng(const std::string& path) {
  if (!target_) {
    Log::Error("[Renderer] SavePng needs an offscreen renderer");
    return false;
  }
  if (!imageLibraryReady_) {
    Log::Error("[Renderer] Cannot save " + path + ": SDL_image has no PNG support");
    return false;
  }
  // Reading works on the renderer's current target, so the offscreen picture is selected first.
  SDL_SetRenderTarget(renderer_, target_.get());
  return SaveRenderTargetPng(renderer_, path);
}

// Narrows the clip to the node's mask and returns whether the walk should go on below it. A nested
// mask is intersected with the one around it, so it can only shrink the area. When nothing is
// left, neither stack is touched, so there is nothing to undo.
bool SdlRenderer::EnterMask(const Node& node) {
  if (!HasRectMask(node)) return true;
  const Rect world = node.Transform().WorldRect();
  const Vec2 a = canvasToTarget_.Apply(world.Min());
  const Vec2 b = canvasToTarget_.Apply(world.Max());
  // The world rectangle's edges are rounded to the nearest pixel: 10.4 to 50.6 clips columns 10 to
  // 50, 41 of them.
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  const SDL_Rect clip = Intersect(clipStack_.back(), {x0, y0, x1 - x0, y1 - y0});
  if (clip.w <= 0 || clip.h <= 0) return false;  // nothing below can show
  clipStack_.push_back(clip);
  maskOwners_.push_back(&node);
  SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

void SdlRenderer::LeaveMask(const Node& node) {
  // Only the node whose mask is on top pops it. Nodes without a mask, or whose mask left nothing
  // to show, pushed no entry and must not remove someone else's.
  if (maskOwners_.empty() || maskOwners_.back() != &node) return;
  maskOwners_.pop_back();
  clipStack_.pop_back();
  SDL_RenderSetClipRect(renderer_, &clipStack_.back());
}

// Draws a node's own components from back to front: shade, image, text, particles. groupAlpha is
// multiplied into each colour or texture alpha further down, so a node in a fully faded group
// draws nothing.
void SdlRenderer::DrawNode(const Node& node, float groupAlpha) {
  ++stats_.nodesVisited;
  const Image* image = node.GetComponent<Image>();
  const Text* text = node.GetComponent<Text>();
  const ParticleEmitter* emitter = node.GetComponent<ParticleEmitter>();
  const Shade* shade = node.GetComponent<Shade>();
  if (!image && !text && !emitter && !shade) return;
  const Affine localToTarget = canvasToTarget_ * node.Transform().LocalToWorldMatrix();
  if (shade && shade->IsEnabled() && shade->color.a * groupAlpha > 0.0f) DrawShade(*shade, localToTarget, groupAlpha);
  if (image && IsImageVisible(*image, groupAlpha)) DrawImage(*image, localToTarget, groupAlpha);
  if (text && IsTextVisible(*text, groupAlpha)) DrawText(*text, localToTarget, groupAlpha);
  if (emitter && emitter->IsEnabled() && groupAlpha > 0.0f) DrawParticles(*emitter, groupAlpha);
}

void SdlRenderer::DrawImage(const Image& image, const Affine& localToTarget, float groupAlpha) {
  ++stats_.images;
  Color color = image.DrawColor();
  color.a *= groupAlpha;
  Rect rect = image.Transform().Rect();
  if (image.sprite.empty()) {
    // A plain rectangle is filled from its left edge: 200 wide at 0.25 draws 50. Its corner radius
    // is clamped later against this reduced width. Simple sprites apply their fill in DrawSprite,
    // where the source has to be cut as well.
    rect.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.HasOutline()) {
      Color outline = image.DrawOutlineColor();
      outline.a *= groupAlpha;
      DrawOutlinedRect(localToTarget, rect, image.cornerRadius, image.outlineWidth, color, outline);
    } else {
      DrawColorRect(localToTarget, rect, image.cornerRadius, color);
    }
    return;
  }
  if (image.type == ImageType::Sliced) {
    DrawSliced(image, localToTarget, rect, color);
    return;
  }
  DrawSprite(image, localToTarget, rect, color);
}

// Works out where a simple sprite goes and how large its raster must be. Drawing and warming both
// use it, so for the same transform a warmed raster has the size the draw asks for.
std::optional<SdlRenderer::SpritePlacement> SdlRenderer::PlaceSprite(const Image& image, const Affine& localToTarget,
                                                                      const Rect& rect) {
  SpritePlacement placement;
  Rect& drawn = placement.drawn;
  drawn = rect;
  if (image.preserveAspect && rect.width > 0.0f && rect.height > 0.0f) {
    const float aspect = sprites_->AspectRatio(image.sprite);
    if (aspect > 0.0f) {
      // The sprite is fitted inside the rectangle and centred. A 200 x 100 rectangle with aspect 1
      // is too wide (2 > 1), so the drawn width becomes 100 and x moves by 50. An aspect of zero
      // leaves the rectangle as it is.
      if (rect.width / rect.height > aspect) {
        drawn.width = rect.height * aspect;
        drawn.x = rect.x + (rect.width - drawn.width) * 0.5f;
      } else {
        drawn.height = rect.width / aspect;
        drawn.y = rect.y + (rect.height - drawn.height) * 0.5f;
      }
    }
  }
  const TargetQuad full = QuadFor(localToTarget, drawn);
  if (!(full.size.x > 0.0f) || !(full.size.y > 0.0f)) return std::nullopt;  // scaled away: nothing shows
  // While its size is tweened, the raster of the largest size it reaches, scaled down to each step.
  const Vec2 growth = image.Transform().TweenGrowth();
  // The longer side of the target caps tween growth, so a sprite that zooms far past the screen
  // does not ask for an enormous raster.
  const float limit = std::max(letterbox_.targetSize.x, letterbox_.targetSize.y);
  placement.rasterWidth = RasterPixels(full.size.x, growth.x, limit);
  placement.rasterHeight = RasterPixels(full.size.y, growth.y, limit);
  return placement;
}

void SdlRenderer::WarmRequestedSprites(const Scene& scene) {
  for (const std::weak_ptr<Node>& request : scene.Warmup().Take()) {
    // Requests hold nodes weakly, so a node destroyed since it was asked for is passed over.
    const std::shared_ptr<Node> node = request.lock();
    if (node) WarmSubtree(*node);
  }
}

// Prepares the rasters of a subtree's simple sprites without drawing them. The active flag is
// tested on children and not on the node asked for, so a hidden panel can be warmed before it is
// shown, while its inactive children are skipped. Colour rectangles and sliced sprites are not
// warmed.
void SdlRenderer::WarmSubtree(const Node& node) {
  const Image* image = node.GetComponent<Image>();
  if (image && image->IsEnabled() && !image->sprite.empty() && image->type == ImageType::Simple) {
    const Affine localToTarget = canvasToTarget_ * node.Transform().LocalToWorldMatrix();
    if (const std::optional<SpritePlacement> placement = PlaceSprite(*image, localToTarget, image->Transform().Rect())) {
      sprites_->Warm(image->sprite, placement->rasterWidth, placement->rasterHeight);
    }
  }
  const std::size_t count = node.ChildCount();
  for (std::size_t i = 0; i < count; ++i) {
    const Node* child = node.Child(i);
    if (child && child->ActiveSelf()) WarmSubtree(*child);
  }
}

// Draws a simple sprite by the cheapest way that fits: a one-to-one copy when upright, a copy of a
// raster turned beforehand for quarter and half turns, and otherwise SDL's scaled and turned copy.
// Mirrored and partly filled sprites take the last way.
void SdlRenderer::DrawSprite(const Image& image, const Affine& localToTarget, const Rect& rect,
                             Color color) {
  const std::optional<SpritePlacement> placement = PlaceSprite(image, localToTarget, rect);
  if (!placement) return;
  const Rect& drawn = placement->drawn;
  const int rasterWidth = placement->rasterWidth;
  const int rasterHeight = placement->rasterHeight;
  const SpriteTexture stepped = sprites_->Get(image.sprite, rasterWidth, rasterHeight);
  if (!stepped.texture) {
    ++stats_.missingSprites;
    // The placeholder fills the node's whole rectangle, not the fitted one. Its alpha follows the
    // image's: 0.35 at an image alpha of 0.5 gives 0.175.
    DrawColorRect(localToTarget, rect, 0.0f, kPlaceholderColor.WithAlpha(kPlaceholderColor.a * color.a));
    return;
  }
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  Rect part = drawn;
  part.width *= fill;
  // The quad is made from the filled part alone, so its centre, about which SDL turns it, is that
  // of the part and not of the whole sprite.
  const TargetQuad quad = QuadFor(localToTarget, part);
  const SDL_FRect destination = DestinationOf(quad);
  const bool upright = settings_.fastPaths && IsUpright(localToTarget) && fill >= 1.0f;
  // Whole sprites: the copy SDL would scale every frame (before turning it, when turned), scaled
  // once (the same pixels).
  const SDL_Rect whole = OneToOne(destination, static_cast<int>(destination.w), static_cast<int>(destination.h));
  const bool prescale = settings_.fastPaths && fill >= 1.0f && !quad.mirrored;
  const SpriteTexture sprite =
      prescale ? sprites_->GetScaled(image.sprite, rasterWidth, rasterHeight, whole.w, whole.h)
               : stepped;
  // The source is cut by the same fraction as the destination, so the picture is uncovered and not
  // squeezed: 200 columns at 0.3 give 60. At least one column is kept, even for a fill near zero.
  const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(sprite.width * fill))), sprite.height};
  const SDL_Color tint = ToSdl(color);
  // Tint and alpha are state of the cached texture, which other nodes may share, so they are set
  // before each use.
  SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sprite.texture, tint.a);
  // Steady means the texture already has the destination's size in whole pixels, so it can be
  // copied without scaling.
  const bool steady = sprite.width == whole.w && sprite.height == whole.h;
  if (upright && steady) {
    CopyOneToOne(sprite, whole, tint.a == 255);
    return;
  }
  // A quarter or half turn of a steady size: the copy SDL would turn every frame, turned once.
  // (SDL truncates the destination's corner towards zero; the copy's offset holds from a corner
  // at or right of and below the target's origin.)
  if (prescale && steady && SpriteCache::IsQuarterTurn(quad.angleDegrees) && destination.x >= 0.0f &&
      destination.y >= 0.0f) {
    const SpriteCache::TurnedTexture turned =
        sprites_->GetTurned(image.sprite, rasterWidth, rasterHeight, destination.w,
                            destination.h, quad.angleDegrees);
    if (turned.sprite.texture) {
      ++stats_.turnedCopies;
      // The turned copy is a texture of its own, so the tint set above does not reach it.
      SDL_SetTextureColorMod(turned.sprite.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(turned.sprite.texture, tint.a);
      CopyOneToOne(turned.sprite,
                   {whole.x + turned.offsetX, whole.y + turned.offsetY, turned.sprite.width, turned.sprite.height},
                   tint.a == 255);
      return;
    }
  }
  SDL_RenderCopyExF(renderer_, sprite.texture, &source, &destination, quad.angleDegrees, nullptr,
                    quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Copies a texture without scaling, in up to several parts, blending only where the result needs
// it. The destination must have the texture's own size. fullAlpha says that the alpha modulation
// is 255; below that, even solid pixels have to be blended.
void SdlRenderer::CopyOneToOne(const SpriteTexture& sprite, const SDL_Rect& destination, bool fullAlpha) {
  auto copy = [this, &sprite, &destination](const SDL_Rect& part, bool blend) {
    if (part.w <= 0 || part.h <= 0) return;
    // A part keeps its place within the picture: part (4, 5) of a copy at (30, 40) lands at (34,
    // 45).
    const SDL_Rect to{destination.x + part.x, destination.y + part.y, part.w, part.h};
    SDL_SetTextureBlendMode(sprite.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, sprite.texture, &part, &to);
  };
  const AlphaRegions& regions = sprite.regions;
  const SDL_Rect whole{0, 0, sprite.width, sprite.height};
  if (sprite.opaque) {
    // Solid at full alpha: copying gives what blending would, far faster.
    copy(whole, !fullAlpha);
  } else if (regions.bounds.w <= 0) {
    copy(whole, true);  // not measured
  } else if (regions.hole.w > 0) {
    // Only the visible bounds change the target, and a frame's hole changes nothing either.
    for (const SDL_Rect& part : Around(regions.bounds, regions.hole)) copy(part, true);
  } else if (regions.core.w > 0 && fullAlpha) {
    // The solid core replaces what is below it, and only the pieces around it are blended.
    copy(regions.core, false);
    for (const SDL_Rect& part : Around(regions.bounds, regions.core)) copy(part, true);
  } else {
    copy(regions.bounds, true);
  }
  // The other drawing methods do not set a blend mode on a sprite's texture, so it must not be
  // left unblended.
  SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawColorRect(const Affine& localToTarget, const Rect& rect, float cornerRadius,
                                Color color) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
  // The radius stops at half the shorter side: 30 on a 200 x 40 rectangle becomes 20, which gives
  // round ends.
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const SDL_Color tint = ToSdl(color);
  if (settings_.fastPaths && IsUpright(localToTarget)) {
    FillUprightRect(localToTarget, rect, radius, tint);
    return;
  }
  const std::vector<Vec2> outline = RectOutline(rect, radius);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(outline.size() + 1);
  // The general way is a fan about the centre, which works because a rounded rectangle is convex.
  // Vertex 0 is the centre and the outline follows from 1.
  const Vec2 center = localToTarget.Apply(rect.Center());
  vertices.push_back({{center.x, center.y}, tint, {0.0f, 0.0f}});
  for (const Vec2& point : outline) {
    const Vec2 target = localToTarget.Apply(point);
    vertices.push_back({{target.x, target.y}, tint, {0.0f, 0.0f}});
  }
  std::vector<int> indices;
  const int ring = static_cast<int>(outline.size());
  indices.reserve(static_cast<std::size_t>(ring) * 3);
  for (int i = 0; i < ring; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    // The remainder closes the ring: with four outline points the last triangle is 0, 4, 1.
    indices.push_back(1 + (i + 1) % ring);
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Fills the pixels that triangles with these edges would cover. An opaque tint is copied from a
// strip; a translucent one uses the renderer's draw colour and blend mode, so the caller must have
// set both to match tint.
void SdlRenderer::FillSnappedRect(float x0, float y0, float x1, float y1, SDL_Color tint) {
  const SDL_Rect rect = Snapped(x0, y0, x1, y1);
  if (rect.w <= 0 || rect.h <= 0) return;
  if (tint.a == 255) {
    panels_->FillOpaque(rect, tint);
    return;
  }
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::FillUprightRect(const Affine& localToTarget, const Rect& rect, float radius,
                                  SDL_Color tint) {
  // Opaque colour needs no blending; the pixels are the same.
  SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
  const TargetBox box = BoxOf(localToTarget, rect);
  if (radius <= 0.5f) {
    FillSnappedRect(box.x0, box.y0, box.x1, box.y1, tint);
  } else {
    // A cross of three rectangles, and the four corners as small fans about their centres.
    const float rx = radius * localToTarget.a;
    const float ry = radius * -localToTarget.d;
    // One full-height middle piece and two side pieces. Neighbours use the same edge value and
    // floor it alike, so a translucent panel is not blended twice along the join: with x0 = 10.3
    // and rx = 8 both meet at column 18.
    FillSnappedRect(box.x0 + rx, box.y0, box.x1 - rx, box.y1, tint);
    FillSnappedRect(box.x0, box.y0 + ry, box.x0 + rx, box.y1 - ry, tint);
    FillSnappedRect(box.x1 - rx, box.y0 + ry, box.x1, box.y1 - ry, tint);
    // The corners: the fans about their centres, each copied from its kept raster.
    const std::vector<Vec2> outline = RoundedOutline(rect, radius);
    const Vec2 centers[4] = {{rect.x + rect.width - radius, rect.y + radius},
                             {rect.x + rect.width - radius, rect.y + rect.height - radius},
                             {rect.x + radius, rect.y + rect.height - radius},
                             {rect.x + radius, rect.y + radius}};
    std::vector<Vec2> fan;
    fan.reserve(kCornerSegments + 2);
    for (int corner = 0; corner < 4; ++corner) {
      // A fan is the corner's centre followed by its seven arc points, eight in all. The arc sits
      // at corner * 7 + step in the outline, so corner 2, step 3 is point 17.
      fan.assign(1, localToTarget.Apply(centers[corner]));
      for (int step = 0; step <= kCornerSegments; ++step)
        fan.push_back(localToTarget.Apply(outline[static_cast<std::size_t>(corner * (kCornerSegments + 1) + step)]));
      panels_->DrawFan(fan, tint);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws the fill inside the outline and then the outline as a ring around it. The fill is inset by
// the outline's width, so a translucent outline shows what is behind the node and not the fill's
// colour.
void SdlRenderer::DrawOutlinedRect(const Affine& localToTarget, const Rect& rect, float cornerRadius,
                                   float outlineWidth, Color fill, Color outline) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  // The outline is at most half the shorter side, where the two sides meet and the inner rectangle
  // is empty.
  const float width = std::min(outlineWidth, std::min(rect.width, rect.height) * 0.5f);
  const Rect inner = Inset(rect, width);
  // Taking the width off the radius keeps both arcs about the same centres: a 100 x 60 rectangle
  // with radius 12 and width 4 has a 92 x 52 inside with radius 8. An outline wider than the
  // radius gives a square inside corner.
  const float innerRadius = std::max(0.0f, radius - width);
  DrawColorRect(localToTarget, inner, innerRadius, fill);
  if (outline.a <= 0.0f || width <= 0.0f) return;
  // Upright with square corners, or corners round about the same centres inside and out: four
  // straight bands as rectangles and the corners (if any) as the strips below.
  const bool squareCorners = radius <= 0.5f;
  const bool bands = settings_.fastPaths && IsUpright(localToTarget) && (squareCorners || radius >= width);
  if (bands) {
    const SDL_Color ring = ToSdl(outline);
    SDL_SetRenderDrawBlendMode(renderer_, ring.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ring.r, ring.g, ring.b, ring.a);
    const TargetBox box = BoxOf(localToTarget, rect);
    const float wx = width * localToTarget.a;
    const float wy = width * -localToTarget.d;
    const float rx = squareCorners ? 0.0f : radius * localToTarget.a;
    // With square corners the top and bottom bands span the full width and the side bands fit
    // between them, so no corner pixel is covered twice. With round ones all four bands stop where
    // the arcs begin.
    const float ry = squareCorners ? wy : radius * -localToTarget.d;
    FillSnappedRect(box.x0 + rx, box.y0, box.x1 - rx, box.y0 + wy, ring);
    FillSnappedRect(box.x0 + rx, box.y1 - wy, box.x1 - rx, box.y1, ring);
    FillSnappedRect(box.x0, box.y0 + ry, box.x0 + wx, box.y1 - ry, ring);
    FillSnappedRect(box.x1 - wx, box.y0 + ry, box.x1, box.y1 - ry, ring);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (squareCorners) return;
  }
  // The ring between the two outlines, as one strip of quads.
  const std::vector<Vec2> outer = RoundedOutline(rect, radius);
  const std::vector<Vec2> hole = RoundedOutline(inner, innerRadius);
  const SDL_Color tint = ToSdl(outline);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(outer.size() * 2);
  // Outer and inner points alternate: point i has its outer vertex at 2 * i and its inner one at 2
  // * i + 1. This needs both outlines to have the same number of points, which is why
  // RoundedOutline is used even for a zero radius.
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const Vec2 a = localToTarget.Apply(outer[i]);
    const Vec2 b = localToTarget.Apply(hole[i]);
    vertices.push_back({{a.x, a.y}, tint, {0.0f, 0.0f}});
    vertices.push_back({{b.x, b.y}, tint, {0.0f, 0.0f}});
  }
  std::vector<int> indices;
  const int ring = static_cast<int>(outer.size());
  indices.reserve(static_cast<std::size_t>(ring) * 6);
  // Corners have seven points, so the steps from 6, 13, 20 and 27 run along a straight side to the
  // next corner. Those four are the ones the bands have already covered, which leaves 24 quads.
  for (int i = 0; i < ring; ++i) {
    const int next = (i + 1) % ring;
    // With the bands drawn, only the strips inside each corner are left.
    if (bands && i % (kCornerSegments + 1) == kCornerSegments) continue;
    for (const int index : {2 * i, 2 * next, 2 * i + 1, 2 * i + 1, 2 * next, 2 * next + 1}) {
      indices.push_back(index);
    }
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

// Draws a sprite as nine cells, so that its corners keep their size while the sides and middle
// stretch. The source is cut in texture pixels and the destination in local units, each with its
// own copy of the borders.
void SdlRenderer::DrawSliced(const Image& image, const Affine& localToTarget, const Rect& rect,
                             Color color) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const SpriteTexture natural = sprites_->NaturalSize(image.sprite);
  // The length of a mapped unit vector gives the scale even when the node is turned.
  const float pixelsPerUnit = localToTarget.ApplyVector({1.0f, 0.0f}).Length();
  const float scale = std::max(0.0f, image.sliceScale);
  SpriteTexture sprite;
  if (natural.width > 0 && natural.height > 0) {
    // While a scale tween plays, the corners' raster at the largest scale it reaches.
    const Vec2 growth = image.Transform().TweenGrowth();
    // The larger of the two growths serves both axes, so the raster keeps the sprite's proportions
    // unless the limit cuts one side.
    const float grows = std::max(growth.x, growth.y);
    const float limit = std::max(letterbox_.targetSize.x, letterbox_.targetSize.y);
    sprite = sprites_->Get(image.sprite,
                           RasterPixels(static_cast<float>(natural.width) * pixelsPerUnit * scale, grows, limit),
                           RasterPixels(static_cast<float>(natural.height) * pixelsPerUnit * scale, grows, limit));
  }
  if (!sprite.texture) {
    ++stats_.missingSprites;
    DrawColorRect(localToTarget, rect, 0.0f, kPlaceholderColor.WithAlpha(kPlaceholderColor.a * color.a));
    return;
  }
  const SliceBorder& border = image.sliceBorder;
  // Borders on the canvas, shrunk together where the rectangle is smaller than two of them.
  float left = std::max(0.0f, border.left) * scale;
  float right = std::max(0.0f, border.right) * scale;
  float bottom = std::max(0.0f, border.bottom) * scale;
  float top = std::max(0.0f, border.top) * scale;
  // Borders of 40 and 60 in a width of 50 shrink by a half to 20 and 30. The middle column is then
  // empty and is skipped in the loop below.
  if (left + right > rect.width) {
    const float shrink = rect.width / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (bottom + top > rect.height) {
    const float shrink = rect.height / (bottom + top);
    bottom *= shrink;
    top *= shrink;
  }
  // Borders in texture pixels (the texture may be larger than the sprite's own size).
  const float toTextureX = static_cast<float>(sprite.width) / static_cast<float>(natural.width);
  const float toTextureY = static_cast<float>(sprite.height) / static_cast<float>(natural.height);
  // Border positions are rounded to whole texels and kept inside the texture. The right and bottom
  // ones are further limited to what the opposite border left, so the source cells cannot overlap.
  auto texel = [](float value, int limit) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, limit);
  };
  // Only the scaled borders shrink, not these, so a corner squeezed into a small rectangle still
  // shows all of its art. A border of 30 on a sprite 90 wide with a texture 180 wide is 60 texels.
  const int sl = texel(std::max(0.0f, border.left) * toTextureX, sprite.width);
  const int sr = texel(std::max(0.0f, border.right) * toTextureX, sprite.width - sl);
  const int st = texel(std::max(0.0f, border.top) * toTextureY, sprite.height);
  const int sb = texel(std::max(0.0f, border.bottom) * toTextureY, sprite.height - st);
  const int sourceX[4] = {0, sl, sprite.width - sr, sprite.width};
  const int sourceY[4] = {0, st, sprite.height - sb, sprite.height};  // texture rows run down
  const float localX[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  // Listed from the top edge down, to pair with the texture's rows, although local y runs up. A
  // cell's own y is therefore the next entry, localY[row + 1].
  const float localY[4] = {rect.y + rect.height, rect.y + rect.height - top, rect.y + bottom, rect.y};

  const SDL_Color tint = ToSdl(color);
  SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sprite.texture, tint.a);
  const TargetQuad whole = QuadFor(localToTarget, rect);
  const bool upright = std::fabs(whole.angleDegrees) < 0.01f && !whole.mirrored;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
      const Rect cell{localX[column], localY[row + 1], localX[column + 1] - localX[column],
                      localY[row] - localY[row + 1]};
      if (source.w <= 0 || source.h <= 0 || cell.width <= 0.0f || cell.height <= 0.0f) continue;
      if (upright) {
        // Cells meet on whole pixels, so no seam opens between them.
        const Vec2 topLeft = localToTarget.Apply({cell.x, cell.y + cell.height});
        const Vec2 bottomRight = localToTarget.Apply({cell.x + cell.width, cell.y});
        const int x0 = static_cast<int>(std::lround(topLeft.x));
        const int y0 = static_cast<int>(std::lround(topLeft.y));
        const SDL_Rect destination{x0, y0, static_cast<int>(std::lround(bottomRight.x)) - x0,
                                   static_cast<int>(std::lround(bottomRight.y)) - y0};
        // A cell thinner than a pixel can round to nothing and is left out.
        if (destination.w > 0 && destination.h > 0) {
          SDL_RenderCopy(renderer_, sprite.texture, &source, &destination);
        }
        continue;
      }
      // A turned cell gets its own quad and turns about its own centre, which puts it where the
      // turned whole would have it.
      const TargetQuad quad = QuadFor(localToTarget, cell);
      const SDL_FRect destination = DestinationOf(quad);
      SDL_RenderCopyExF(renderer_, sprite.texture, &source, &destination, quad.angleDegrees, nullptr,
                        quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
  }
}

// Draws a text from a texture made at its size on the target. The method builds the request, drops
// lines that do not fit, aligns the box in local units, clips to the text's rectangle and copies
// the shadow, if any, before the text.
void SdlRenderer::DrawText(const Text& text, const Affine& localToTarget, float groupAlpha) {
  const float pixelsPerUnitX = localToTarget.ApplyVector({1.0f, 0.0f}).Length();
  const float pixelsPerUnitY = localToTarget.ApplyVector({0.0f, 1.0f}).Length();
  if (pixelsPerUnitX <= 0.0f || pixelsPerUnitY <= 0.0f) return;
  const Rect rect = text.Transform().Rect();
  TextRequest request;
  // The font size follows the vertical scale: 40 units at 0.5 pixels per unit ask for 20 pixels. A
  // text that rounds to zero pixels is not drawn.
  request.pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnitY));
  if (request.pixelSize < 1) return;
  // The text is cut by what its box could hold at this size, so that a very long string does not
  // ask for a texture far larger than what shows.
  request.text = FirstCharacters(
      text.text, CharactersThatFit(rect.width * pixelsPerUnitX, rect.height * pixelsPerUnitY, request.pixelSize));
  request.color = text.color;
  request.bold = text.bold;
  // Zero stands for no wrapping, so a wrapped text in a very narrow box asks for at least one
  // pixel.
  request.wrapWidth = text.wrap ? std::max(1, static_cast<int>(rect.width * pixelsPerUnitX)) : 0;
  request.align = text.horizontalAlign;
  if (text.HasOutline()) {
    request.outlinePixels = std::max(1, static_cast<int>(std::lround(text.outlineWidth * pixelsPerUnitY)));
    request.outlineColor = text.outlineColor;
  }
  const TextTexture texture = texts_->Get(request);
  if (!texture.texture) return;
  ++stats_.texts;

  // Wrapped text with more lines than its box holds shows the lines that fit whole, from the first
  // (at least one): the texture's rows below them are left out of the layout and the copy.
  int rows = texture.height;
  if (text.wrap) {
    const TextCache::LineMetrics lines = texts_->Lines(request.pixelSize, request.bold);
    const float room = rect.height * pixelsPerUnitY;
    // The half pixel of slack keeps a rounding difference from costing a line that fits.
    if (lines.skip > 0 && static_cast<float>(texture.height - 2 * request.outlinePixels) > room + 0.5f) {
      const int fit = std::max(1, static_cast<int>((room - static_cast<float>(lines.height)) / lines.skip) + 1);
      rows = std::min(texture.height, (fit - 1) * lines.skip + lines.height + 2 * request.outlinePixels);
    }
  }

  // Laid out by the glyphs alone; an outline grows the box by its width on every side.
  const float outline = static_cast<float>(request.outlinePixels);
  // Back from pixels to local units, without the outline: 104 pixels with an outline of 2 at 0.5
  // pixels per unit are 200 units wide.
  const float width = (static_cast<float>(texture.width) - 2.0f * outline) / pixelsPerUnitX;
  const float height = (static_cast<float>(rows) - 2.0f * outline) / pixelsPerUnitY;
  Rect box{rect.x, rect.y, width, height};
  switch (text.horizontalAlign) {
    case HorizontalAlign::Left: break;
    case HorizontalAlign::Center: box.x = rect.x + (rect.width - width) * 0.5f; break;
    case HorizontalAlign::Right: box.x = rect.x + rect.width - width; break;
  }
  // Local y runs up, so a text at the top starts its own height below the rectangle's upper edge.
  switch (text.verticalAlign) {
    case VerticalAlign::Top: box.y = rect.y + rect.height - height; break;
    case VerticalAlign::Middle: box.y = rect.y + (rect.height - height) * 0.5f; break;
    case VerticalAlign::Bottom: break;
  }
  const float outlineX = outline / pixelsPerUnitX;
  const float outlineY = outline / pixelsPerUnitY;
  box = {box.x - outlineX, box.y - outlineY, box.width + 2.0f * outlineX, box.height + 2.0f * outlineY};

  // The text shows inside its own rectangle only (grown by its outline and its shadow's offset): a
  // text longer than its box is cut at the box's edges instead of spilling over its neighbours.
  Rect visible{rect.x - outlineX, rect.y - outlineY, rect.width + 2.0f * outlineX, rect.height + 2.0f * outlineY};
  if (text.HasShadow()) {
    // A negative offset moves the low edge, and either sign widens the area by its size. An offset
    // of (3, -4) leaves x alone, adds 3 to the width, lowers y by 4 and adds 4 to the height.
    visible.x += std::min(0.0f, text.shadowOffset.x);
    visible.y += std::min(0.0f, text.shadowOffset.y);
    visible.width += std::fabs(text.shadowOffset.x);
    visible.height += std::fabs(text.shadowOffset.y);
  }
  // Intersected with the innermost mask, so a text never shows outside the masks above it. The
  // mask's clip is put back at the end of the method.
  const SDL_Rect clip = Intersect(clipStack_.back(), PixelBounds(localToTarget, visible));
  if (clip.w <= 0 || clip.h <= 0) return;
  SDL_RenderSetClipRect(renderer_, &clip);

  const bool upright = settings_.fastPaths && IsUpright(localToTarget);
  auto copy = [this, &localToTarget, upright, rows](SDL_Texture* drawn, const Rect& where, float alpha) {
    const TargetQuad quad = QuadFor(localToTarget, where);
    const SDL_FRect destination = DestinationOf(quad);
    // The colour is part of the request and so already in the texture; only the alpha is applied
    // here.
    SDL_SetTextureColorMod(drawn, 255, 255, 255);
    SDL_SetTextureAlphaMod(drawn, ToByte(alpha));
    int width = 0;
    int height = 0;
    SDL_QueryTexture(drawn, nullptr, nullptr, &width, &height);
    // Rows below the last line that fits are left out, for the shadow's texture as well as the
    // text's.
    const SDL_Rect source{0, 0, width, std::min(height, rows)};
    // The texture was made at the drawn size: a destination off by a rounding error is the
    // texture's own size, copied one to one instead of stretched by a pixel.
    if (upright && std::fabs(destination.w - static_cast<float>(source.w)) < 0.01f &&
        std::fabs(destination.h - static_cast<float>(source.h)) < 0.01f) {
      const SDL_Rect exact = OneToOne(destination, source.w, source.h);
      SDL_RenderCopy(renderer_, drawn, &source, &exact);
      return;
    }
    SDL_RenderCopyExF(renderer_, drawn, &source, &destination, quad.angleDegrees, nullptr,
                      quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  };
  const float alpha = text.color.a * groupAlpha;
  if (text.HasShadow()) {
    TextRequest shadow = request;
    shadow.color = text.shadowColor;
    // The shadow's outline is made solid because the shadow's alpha is applied once for the whole
    // texture in the copy: a text alpha of 0.4 with a shadow alpha of 0.5 gives 0.2.
    shadow.outlineColor = text.shadowColor.WithAlpha(1.0f);
    // The texture above may be dropped by this lookup: fetch the text again afterwards.
    const TextTexture shade = texts_->Get(shadow);
    if (shade.texture) {
      const Rect moved{box.x + text.shadowOffset.x, box.y + text.shadowOffset.y, box.width, box.height};
      copy(shade.texture, moved, alpha * text.shadowColor.a);
    }
    const TextTexture again = texts_->Get(request);
    if (again.texture) copy(again.texture, box, alpha);
  } else {
    copy(texture.texture, box, alpha);
  }
  SDL_RenderSetClipRect(renderer_, &clipStack_.back());
}

// Draws the live particles of an emitter. Their positions are mapped straight from the canvas, so
// the node's own transform plays no part here. Textured particles are copied one by one, and plain
// squares are gathered for a single call at the end.
void SdlRenderer::DrawParticles(const ParticleEmitter& emitter, float groupAlpha) {
  const std::vector<ParticleView> particles = emitter.Particles();
  if (particles.empty()) return;
  const float scale = letterbox_.scale;
  SpriteTexture sprite;
  if (!emitter.sprite.empty()) {
    // The raster of the largest size a particle reaches, so that growing particles need no other.
    float largest = 0.0f;
    for (const ParticleView& particle : particles) largest = std::max(largest, particle.size);
    largest = std::max(largest, emitter.LargestParticleSize());
    const int pixels = CeilPixels(largest * scale);
    sprite = sprites_->Get(emitter.sprite, pixels, pixels);
    if (!sprite.texture) ++stats_.missingSprites;
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const ParticleView& particle : particles) {
    Color color = particle.color;
    color.a *= groupAlpha;
    // Invisible particles are skipped before they are counted in the statistics.
    if (color.a <= 0.0f || particle.size <= 0.0f) continue;
    ++stats_.particles;
    const Vec2 center = canvasToTarget_.Apply(particle.position);
    const float size = particle.size * scale;
    const SDL_Color tint = ToSdl(color);
    // All particles of an emitter take the same way, so batching the squares does not change their
    // order. When the sprite is missing they are drawn as squares in their own colour.
    if (sprite.texture) {
      const SDL_FRect destination{center.x - size * 0.5f, center.y - size * 0.5f, size, size};
      SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(sprite.texture, tint.a);
      // The sign is turned because SDL's angles run clockwise on the target, while the canvas has
      // y up.
      SDL_RenderCopyExF(renderer_, sprite.texture, nullptr, &destination, -particle.rotation, nullptr,
                        SDL_FLIP_NONE);
      continue;
    }
    // A plain square, batched into one geometry call.
    const float radians = -particle.rotation * std::numbers::pi_v<float> / 180.0f;
    // Half a side along the particle's own x axis; down is the same vector turned a quarter.
    // Adding and subtracting the two gives the corners in order around the square, which the
    // indices below split into two triangles.
    const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * (size * 0.5f);
    const Vec2 down{-across.y, across.x};
    const int first = static_cast<int>(vertices.size());
    for (const Vec2 corner : {center - across - down, center + across - down, center + across + down,
                              center - across + down}) {
      vertices.push_back({{corner.x, corner.y}, tint, {0.0f, 0.0f}});
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
  }
  if (!vertices.empty()) {
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
  }
}

// Draws a coloured rectangle with holes cut out of it. Upright shades are handed over in target
// pixels; turned or flipped ones are made as a raster of their own size and then turned into
// place. Both count as images in the statistics.
void SdlRenderer::DrawShade(const Shade& shade, const Affine& localToTarget, float groupAlpha) {
  const Rect rect = shade.Transform().Rect();
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  Color color = shade.color;
  color.a *= groupAlpha;
  const SDL_Color tint = ToSdl(color);
  ++stats_.images;
  if (settings_.fastPaths && IsUpright(localToTarget)) {
    // Snapped as a filled rectangle is (FillSnapped), the holes where they land in the target.
    const TargetBox box = BoxOf(localToTarget, rect);
    const int left = static_cast<int>(std::floor(box.x0));
    const int top = static_cast<int>(std::floor(box.y0));
    const SDL_Rect pixels{left, top, static_cast<int>(std::floor(box.x1)) - left,
                          static_cast<int>(std::floor(box.y1)) - top};
    std::vector<PixelHole> holes;
    for (const ShadeHole& hole : shade.holes) {
      const TargetBox at = BoxOf(localToTarget, hole.rect);
      // The holes keep their fractions of a pixel, unlike the shade's own edges, and their radius
      // is scaled from local units to target pixels.
      holes.push_back({at.x0, at.y0, at.x1, at.y1, hole.cornerRadius * localToTarget.a});
    }
    shades_->DrawUpright(pixels, holes, tint);
    return;
  }
  // The general way: the whole shade as one raster of its own size, turned into place.
  const TargetQuad quad = QuadFor(localToTarget, rect);
  const float toPixels = quad.size.x / rect.width;
  std::vector<PixelHole> holes;
  for (const ShadeHole& hole : shade.holes) {
    // The shade's own pixels, y down from its top-left corner.
    const float x0 = (hole.rect.x - rect.x) * toPixels;
    // Turns y over to run down from the shade's top edge. In a shade 100 high at 0.5 pixels per
    // unit, a hole at y = 10 with height 20 starts at (100 - 10 - 20) * 0.5 = 35 and ends at 45.
    const float y0 = (rect.y + rect.height - hole.rect.y - hole.rect.height) * toPixels;
    holes.push_back({x0, y0, x0 + hole.rect.width * toPixels, y0 + hole.rect.height * toPixels,
                     hole.cornerRadius * toPixels});
  }
  // The raster's size is rounded up to whole pixels, while the destination keeps the exact size
  // and place.
  shades_->DrawRaster(CeilPixels(quad.size.x), CeilPixels(quad.size.y), holes, tint, DestinationOf(quad),
                      quad.angleDegrees, quad.mirrored);
}

}  // namespace engine
