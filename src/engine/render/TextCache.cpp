#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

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

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(std::move(fonts)), textures_(capacity) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("[Renderer] Text is off, SDL_ttf failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
  textures_.Clear();
  openFonts_.clear();
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = openFonts_.find(key); found != openFonts_.end()) return found->second.get();
  const std::string& file = bold ? fonts_.bold : fonts_.regular;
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

TextTexture TextCache::Get(const TextRequest& request) {
  if (!ttfReady_ || request.text.empty()) return {};
  const int pixelSize = std::clamp(request.pixelSize, 1, kMaxPixelSize);
  const int wrapWidth = std::max(0, request.wrapWidth);
  const Key key{request.text, pixelSize, PackRgb(request.color), request.bold, wrapWidth,
                static_cast<int>(request.align)};
  Entry* entry = textures_.Find(key);
  if (!entry) {
    TTF_Font* font = Font(pixelSize, request.bold);
    if (!font) return {};
    TTF_SetFontWrappedAlign(font, TtfAlign(request.align));
    const SDL_Color color{ToByte(request.color.r), ToByte(request.color.g), ToByte(request.color.b),
                          255};
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), color,
                                                      static_cast<Uint32>(wrapWidth)));
    if (!surface) return {};  // nothing drawable, e.g. only line breaks
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry fresh{std::move(texture), surface->w, surface->h};
    entry = &textures_.Insert(key, std::move(fresh));
  }
  return {entry->texture.get(), entry->width, entry->height};
}

}  // namespace engine
