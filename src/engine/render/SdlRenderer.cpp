#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/PngFile.h"
#include "engine/render/TargetQuad.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

constexpr int kMaxOffscreenSize = 8192;
constexpr int kCornerSegments = 6;
// Drawn where a sprite file is missing: a quiet grey, never a loud colour.
constexpr Color kPlaceholderColor{0.62f, 0.62f, 0.68f, 0.35f};

Uint8 ToByte(float component) {
  return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_FRect DestinationOf(const TargetQuad& quad) {
  return {quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f, quad.size.x,
          quad.size.y};
}

int CeilPixels(float pixels) {
  if (!(pixels > 0.0f)) return 1;
  return static_cast<int>(std::ceil(std::min(pixels, 16384.0f)));
}

// Corner points of a (rounded) rectangle in local space, counter-clockwise.
std::vector<Vec2> RectOutline(const Rect& rect, float radius) {
  if (radius <= 0.5f) return {rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
  std::vector<Vec2> points;
  points.reserve(4 * (kCornerSegments + 1));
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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* windowRenderer, SdlRendererSettings settings)
    : renderer_(windowRenderer), settings_(std::move(settings)) {
  imageLibraryReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  sprites_ = std::make_unique<SpriteCache>(renderer_, settings_.contentRoot);
  texts_ = std::make_unique<TextCache>(renderer_, settings_.fonts);
}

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
  texts_ = std::make_unique<TextCache>(renderer_, settings_.fonts);
}

SdlRenderer::~SdlRenderer() {
  // Textures before the renderer that made them.
  sprites_.reset();
  texts_.reset();
  target_.reset();
}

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

void SdlRenderer::Render(const Scene& scene) {
  stats_ = {};
  int width = 0;
  int height = 0;
  if (target_) {
    SDL_SetRenderTarget(renderer_, target_.get());
    SDL_QueryTexture(target_.get(), nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
  letterbox_ = Letterbox::Fit(scene.Canvas(), {static_cast<float>(width), static_cast<float>(height)});
  canvasToTarget_ = CanvasToTargetMatrix(letterbox_);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bars = ToSdl(settings_.barColor);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);

  const Rect view = letterbox_.Viewport();
  const SDL_Rect clip{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                      static_cast<int>(std::lround(view.width)),
                      static_cast<int>(std::lround(view.height))};
  const SDL_Color canvas = ToSdl(settings_.canvasColor);
  SDL_SetRenderDrawColor(renderer_, canvas.r, canvas.g, canvas.b, 255);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  WalkDrawOrder(*scene.Root(), [this](const Node& node, float alpha) { DrawNode(node, alpha); });

  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!target_) SDL_RenderPresent(renderer_);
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
  SDL_SetRenderTarget(renderer_, target_.get());
  return SaveRenderTargetPng(renderer_, path);
}

void SdlRenderer::DrawNode(const Node& node, float groupAlpha) {
  ++stats_.nodesVisited;
  const Image* image = node.GetComponent<Image>();
  const Text* text = node.GetComponent<Text>();
  const ParticleEmitter* emitter = node.GetComponent<ParticleEmitter>();
  if (!image && !text && !emitter) return;
  const Affine localToTarget = canvasToTarget_ * node.Transform().LocalToWorldMatrix();
  if (image && IsImageVisible(*image, groupAlpha)) DrawImage(*image, localToTarget, groupAlpha);
  if (text && IsTextVisible(*text, groupAlpha)) DrawText(*text, localToTarget, groupAlpha);
  if (emitter && emitter->IsEnabled() && groupAlpha > 0.0f) DrawParticles(*emitter, groupAlpha);
}

void SdlRenderer::DrawImage(const Image& image, const Affine& localToTarget, float groupAlpha) {
  ++stats_.images;
  Color color = image.color;
  color.a *= groupAlpha;
  Rect rect = image.Transform().Rect();
  if (image.sprite.empty()) {
    rect.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    DrawColorRect(localToTarget, rect, image.cornerRadius, color);
    return;
  }
  DrawSprite(image, localToTarget, rect, color);
}

void SdlRenderer::DrawSprite(const Image& image, const Affine& localToTarget, const Rect& rect,
                             Color color) {
  Rect drawn = rect;
  if (image.preserveAspect && rect.width > 0.0f && rect.height > 0.0f) {
    const float aspect = sprites_->AspectRatio(image.sprite);
    if (aspect > 0.0f) {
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
  const SpriteTexture sprite = sprites_->Get(image.sprite, CeilPixels(full.size.x), CeilPixels(full.size.y));
  if (!sprite.texture) {
    ++stats_.missingSprites;
    DrawColorRect(localToTarget, rect, 0.0f, kPlaceholderColor.WithAlpha(kPlaceholderColor.a * color.a));
    return;
  }
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  Rect part = drawn;
  part.width *= fill;
  const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(sprite.width * fill))), sprite.height};
  const TargetQuad quad = QuadFor(localToTarget, part);
  const SDL_FRect destination = DestinationOf(quad);
  const SDL_Color tint = ToSdl(color);
  SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sprite.texture, tint.a);
  SDL_RenderCopyExF(renderer_, sprite.texture, &source, &destination, quad.angleDegrees, nullptr,
                    quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawColorRect(const Affine& localToTarget, const Rect& rect, float cornerRadius,
                                Color color) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const std::vector<Vec2> outline = RectOutline(rect, radius);
  const SDL_Color tint = ToSdl(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(outline.size() + 1);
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
    indices.push_back(1 + (i + 1) % ring);
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::DrawText(const Text& text, const Affine& localToTarget, float groupAlpha) {
  const float pixelsPerUnitX = localToTarget.ApplyVector({1.0f, 0.0f}).Length();
  const float pixelsPerUnitY = localToTarget.ApplyVector({0.0f, 1.0f}).Length();
  if (pixelsPerUnitX <= 0.0f || pixelsPerUnitY <= 0.0f) return;
  const Rect rect = text.Transform().Rect();
  TextRequest request;
  request.text = text.text;
  request.pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnitY));
  if (request.pixelSize < 1) return;
  request.color = text.color;
  request.bold = text.bold;
  request.wrapWidth = text.wrap ? std::max(1, static_cast<int>(rect.width * pixelsPerUnitX)) : 0;
  request.align = text.horizontalAlign;
  const TextTexture texture = texts_->Get(request);
  if (!texture.texture) return;
  ++stats_.texts;

  const float width = static_cast<float>(texture.width) / pixelsPerUnitX;
  const float height = static_cast<float>(texture.height) / pixelsPerUnitY;
  Rect box{rect.x, rect.y, width, height};
  switch (text.horizontalAlign) {
    case HorizontalAlign::Left: break;
    case HorizontalAlign::Center: box.x = rect.x + (rect.width - width) * 0.5f; break;
    case HorizontalAlign::Right: box.x = rect.x + rect.width - width; break;
  }
  switch (text.verticalAlign) {
    case VerticalAlign::Top: box.y = rect.y + rect.height - height; break;
    case VerticalAlign::Middle: box.y = rect.y + (rect.height - height) * 0.5f; break;
    case VerticalAlign::Bottom: break;
  }
  const TargetQuad quad = QuadFor(localToTarget, box);
  const SDL_FRect destination = DestinationOf(quad);
  SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.texture, ToByte(text.color.a * groupAlpha));
  SDL_RenderCopyExF(renderer_, texture.texture, nullptr, &destination, quad.angleDegrees, nullptr,
                    quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::DrawParticles(const ParticleEmitter& emitter, float groupAlpha) {
  const std::vector<ParticleView> particles = emitter.Particles();
  if (particles.empty()) return;
  const float scale = letterbox_.scale;
  SpriteTexture sprite;
  if (!emitter.sprite.empty()) {
    float largest = 0.0f;
    for (const ParticleView& particle : particles) largest = std::max(largest, particle.size);
    const int pixels = CeilPixels(largest * scale);
    sprite = sprites_->Get(emitter.sprite, pixels, pixels);
    if (!sprite.texture) ++stats_.missingSprites;
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const ParticleView& particle : particles) {
    Color color = particle.color;
    color.a *= groupAlpha;
    if (color.a <= 0.0f || particle.size <= 0.0f) continue;
    ++stats_.particles;
    const Vec2 center = canvasToTarget_.Apply(particle.position);
    const float size = particle.size * scale;
    const SDL_Color tint = ToSdl(color);
    if (sprite.texture) {
      const SDL_FRect destination{center.x - size * 0.5f, center.y - size * 0.5f, size, size};
      SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(sprite.texture, tint.a);
      SDL_RenderCopyExF(renderer_, sprite.texture, nullptr, &destination, -particle.rotation, nullptr,
                        SDL_FLIP_NONE);
      continue;
    }
    // A plain square, batched into one geometry call.
    const float radians = -particle.rotation * std::numbers::pi_v<float> / 180.0f;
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

}  // namespace engine
