/*
 * Turns a text request into a texture, reusing a stored one when an equal request was served
 * before. The request is clamped and packed into a key; on a miss the font is opened or reused,
 * the text is drawn to a surface, ringed with an outline if asked, and made into a texture for the
 * renderer given at construction. A failure on the way gives an empty result and stores no
 * texture, so a later request tries again, though a font file that failed to open stays refused.
 * SDL_ttf must stay initialised while fonts are open.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {

Uint8 ToByte(float component) {
  return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t PackRgb(Color color) {
  return (std::uint32_t{ToByte(color.r)} << 16) | (std::uint32_t{ToByte(color.g)} << 8) |
         std::uint32_t{ToByte(color.b)};
}

int TtfAlign(HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case HorizontalAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case HorizontalAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

std::uint32_t PackArgb(Color color) {
  return (std::uint32_t{ToByte(color.a)} << 24) | PackRgb(color);
}

// The glyphs (straight ARGB8888) over a ring of `radius` pixels around them in `ring`: each
// pixel of the ring takes the strongest glyph coverage within the radius. The result is larger
// than the glyphs by the radius on every side.
SurfacePtr AddOutline(SDL_Surface* glyphs, int radius, Color ring) {
  SurfacePtr source(SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!source) return nullptr;
  const int width = source->w + 2 * radius;
  const int height = source->h + 2 * radius;
  SurfacePtr result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!result) return nullptr;
  // The pitch is in bytes, so the row is stepped on a byte pointer before the cast to whole
  // pixels.
  auto pixel = [](SDL_Surface* surface, int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
  };
  // Horizontal reach of the disc on each row offset.
  std::vector<int> reach(static_cast<std::size_t>(2 * radius + 1));
  // The extra half pixel rounds the disc: with radius 2 the rows from -2 to 2 reach 1, 2, 2, 2 and
  // 1 pixels to each side.
  const float r = static_cast<float>(radius) + 0.5f;
  for (int dy = -radius; dy <= radius; ++dy) {
    reach[static_cast<std::size_t>(dy + radius)] =
        static_cast<int>(std::floor(std::sqrt(std::max(0.0f, r * r - static_cast<float>(dy * dy)))));
  }
  const float ringR = std::clamp(ring.r, 0.0f, 1.0f) * 255.0f;
  const float ringG = std::clamp(ring.g, 0.0f, 1.0f) * 255.0f;
  const float ringB = std::clamp(ring.b, 0.0f, 1.0f) * 255.0f;
  const float ringA = std::clamp(ring.a, 0.0f, 1.0f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sx = x - radius;
      const int sy = y - radius;
      int strongest = 0;
      // Nothing can exceed 255, so the remaining rows are skipped once it is found.
      for (int dy = -radius; dy <= radius && strongest < 255; ++dy) {
        const int row = sy + dy;
        if (row < 0 || row >= source->h) continue;
        const int span = reach[static_cast<std::size_t>(dy + radius)];
        for (int col = std::max(0, sx - span); col <= std::min(source->w - 1, sx + span); ++col) {
          strongest = std::max(strongest, static_cast<int>(pixel(source.get(), col, row) >> 24));
        }
      }
      Uint32 glyph = 0;
      if (sx >= 0 && sy >= 0 && sx < source->w && sy < source->h) glyph = pixel(source.get(), sx, sy);
      const float glyphA = static_cast<float>(glyph >> 24) / 255.0f;
      // The ring counts only as far as the glyph leaves the pixel uncovered. At glyph alpha 0.5,
      // full strength and an opaque ring, outA is 0.5 and the pixel becomes opaque, with half of
      // each colour.
      const float outA = static_cast<float>(strongest) / 255.0f * ringA * (1.0f - glyphA);
      const float alpha = glyphA + outA;
      // The colour mix below divides by alpha, so a fully transparent pixel has to leave here.
      if (alpha <= 0.0f) {
        pixel(result.get(), x, y) = 0;
        continue;
      }
      auto channel = [&](int shift, float ringChannel) {
        const float glyphChannel = static_cast<float>((glyph >> shift) & 0xFF);
        return static_cast<Uint32>(
            std::lround(std::clamp((glyphChannel * glyphA + ringChannel * outA) / alpha, 0.0f, 255.0f)));
      };
      pixel(result.get(), x, y) = (static_cast<Uint32>(std::lround(alpha * 255.0f)) << 24) |
                                  (channel(16, ringR) << 16) | (channel(8, ringG) << 8) |
                                  channel(0, ringB);
    }
  }
  return result;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(std::move(fonts)), textures_(capacity) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("[Renderer] Text is off, SDL_ttf failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
  // Member destructors run after this body, so fonts left to them would be closed after TTF_Quit.
  textures_.Clear();
  openFonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = openFonts_.find(key); found != openFonts_.end()) return found->second.get();
  const std::string& file = bold ? fonts_.bold : fonts_.regular;
  // Failure is remembered by file, not by size: once a file fails to open, no further size of it
  // is tried, while sizes already open keep working.
  if (fontFileFailed_[file]) return nullptr;
  FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
  if (!font) {
    fontFileFailed_[file] = true;
    Log::Error("[Renderer] Cannot open font " + file + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_Font* raw = font.get();
  openFonts_.emplace(key, std::move(font));
  return raw;
}

TextCache::LineMetrics TextCache::Lines(int pixelSize, bool bold) {
  if (!ttfReady_) return {};
  // The same clamp as in Get, so the metrics belong to the font size that Get draws with.
  TTF_Font* font = Font(std::clamp(pixelSize, 1, kMaxPixelSize), bold);
  if (!font) return {};
  return {TTF_FontHeight(font), TTF_FontLineSkip(font)};
}

TextTexture TextCache::Get(const TextRequest& request) {
  if (!ttfReady_ || request.text.empty()) return {};
  const int pixelSize = std::clamp(request.pixelSize, 1, kMaxPixelSize);
  const int wrapWidth = std::max(0, request.wrapWidth);
  const int outline = std::clamp(request.outlinePixels, 0, kMaxOutlinePixels);
  // The key holds the clamped values, so sizes 600 and 512 share one texture. The text's alpha is
  // left out, and the outline colour counts as 0 without an outline, so that neither splits equal
  // pictures into separate entries.
  const Key key{request.text, pixelSize, PackRgb(request.color), request.bold, wrapWidth,
                static_cast<int>(request.align), outline,
                outline > 0 ? PackArgb(request.outlineColor) : 0u};
  Entry* entry = textures_.Find(key);
  if (!entry) {
    TTF_Font* font = Font(pixelSize, request.bold);
    if (!font) return {};
    // The alignment is a setting of the font, which requests of the same size and weight share, so
    // it is set again before rasterising.
    TTF_SetFontWrappedAlign(font, TtfAlign(request.align));
    const SDL_Color color{ToByte(request.color.r), ToByte(request.color.g), ToByte(request.color.b),
                          255};
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), color,
                                                      static_cast<Uint32>(wrapWidth)));
    if (!surface) return {};  // nothing drawable, e.g. only line breaks
    if (outline > 0) {
      surface = AddOutline(surface.get(), outline, request.outlineColor);
      if (!surface) return {};
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The surface's size already includes the outline, so the caller gets the grown size. The same
    // size gives the bytes charged to the cache.
    Entry fresh{std::move(texture), surface->w, surface->h};
    entry = &textures_.Insert(key, std::move(fresh), PixelBytes(surface->w, surface->h));
  }
  // The cache keeps ownership of the texture; the caller gets a plain pointer.
  return {entry->texture.get(), entry->width, entry->height};
}

}  // namespace engine
