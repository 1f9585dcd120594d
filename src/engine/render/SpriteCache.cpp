#include "engine/render/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/json/FileText.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

int RoundUpToStep(int pixels, int step, int maximum) {
  const int clamped = std::clamp(pixels, 1, maximum);
  return std::min(maximum, ((clamped + step - 1) / step) * step);
}

bool IsOpaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path contentRoot,
                         std::size_t capacity)
    : renderer_(renderer), contentRoot_(std::move(contentRoot)), textures_(capacity), scaled_(capacity) {}

bool SpriteCache::IsSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

void SpriteCache::ReportMissing(const std::string& path, const char* reason) {
  if (!missing_.insert(path).second) return;
  std::string line = "[Renderer] Missing sprite: " + path;
  if (reason && *reason) line += std::string(" (") + reason + ")";
  Log::Warning(line);
}

SurfacePtr SpriteCache::LoadSurface(const std::string& path, int width, int height) {
  const std::filesystem::path file = contentRoot_ / path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    ReportMissing(path, nullptr);
    return nullptr;
  }
  SurfacePtr surface;
  if (IsSvg(path)) {
    // Text that is no SVG document never reaches the rasteriser, which keeps a little memory of
    // every document it cannot parse.
    const std::optional<std::string> text = ReadFileText(file);
    if (!text || text->find("<svg") == std::string::npos) {
      ReportMissing(path, "not an SVG document");
      return nullptr;
    }
    if (SDL_RWops* stream = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()))) {
      surface.reset(IMG_LoadSizedSVG_RW(stream, width, height));
      SDL_RWclose(stream);
    }
  } else {
    surface.reset(IMG_Load(file.string().c_str()));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    ReportMissing(path, IMG_GetError());
    return nullptr;
  }
  return surface;
}

SpriteTexture SpriteCache::Get(const std::string& path, int pixelWidth, int pixelHeight) {
  if (path.empty() || missing_.contains(path)) return {};
  const bool svg = IsSvg(path);
  const int width = svg ? RoundUpToStep(pixelWidth, kSizeStep, kMaxRasterSize) : 0;
  const int height = svg ? RoundUpToStep(pixelHeight, kSizeStep, kMaxRasterSize) : 0;
  return Load({path, width, height});
}

SpriteTexture SpriteCache::GetScaled(const std::string& path, int pixelWidth, int pixelHeight,
                                     int copyWidth, int copyHeight) {
  const SpriteTexture base = Get(path, pixelWidth, pixelHeight);
  if (!base.texture || (base.width == copyWidth && base.height == copyHeight)) return base;
  if (copyWidth < 1 || copyHeight < 1 || copyWidth > kMaxRasterSize || copyHeight > kMaxRasterSize) return base;
  const bool svg = IsSvg(path);
  const Key source{path, svg ? base.width : 0, svg ? base.height : 0};
  const ScaledKey key{path, base.width, base.height, copyWidth, copyHeight};
  if (Entry* entry = scaled_.Find(key)) {
    return {entry->texture.get(), entry->width, entry->height, entry->opaque, entry->regions};
  }
  if (!askedLastFrame_.contains(key)) {
    askedThisFrame_.insert(key);
    return base;
  }
  const SpriteTexture scaled = MakeScaled(source, key);
  return scaled.texture ? scaled : base;
}

SpriteTexture SpriteCache::MakeScaled(const Key& source, const ScaledKey& key) {
  const auto& [path, width, height] = source;
  SurfacePtr loaded = LoadSurface(path, width, height);
  if (!loaded) return {};
  SurfacePtr from(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  const int copyWidth = std::get<3>(key);
  const int copyHeight = std::get<4>(key);
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, copyWidth, copyHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return {};
  const bool opaque = IsOpaque(to.get());
  TexturePtr texture = MakeTexture(to.get(), opaque);
  if (!texture) return {};
  Entry& entry = scaled_.Insert(key, Entry{std::move(texture), copyWidth, copyHeight, opaque, FindAlphaRegions(to.get())});
  return {entry.texture.get(), entry.width, entry.height, entry.opaque, entry.regions};
}

TexturePtr SpriteCache::MakeTexture(SDL_Surface* surface, bool opaque) {
  SurfacePtr converted;
  if (textureFormat_ != 0) {
    // A solid sprite needs no alpha channel, and copies faster without one.
    const Uint32 format = opaque ? static_cast<Uint32>(SDL_PIXELFORMAT_RGB888) : textureFormat_;
    if (surface->format->format != format) converted.reset(SDL_ConvertSurfaceFormat(surface, format, 0));
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, converted ? converted.get() : surface));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void SpriteCache::BeginFrame() {
  askedLastFrame_ = std::move(askedThisFrame_);
  askedThisFrame_.clear();
}

SpriteTexture SpriteCache::Load(const Key& key) {
  const auto& [path, width, height] = key;
  Entry* entry = textures_.Find(key);
  if (!entry) {
    SurfacePtr surface = LoadSurface(path, width, height);
    if (!surface) return {};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      if (SurfacePtr argb{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) surface = std::move(argb);
    }
    const bool opaque = IsOpaque(surface.get());
    TexturePtr texture = MakeTexture(surface.get(), opaque);
    if (!texture) {
      ReportMissing(path, SDL_GetError());
      return {};
    }
    Entry fresh{std::move(texture), surface->w, surface->h, opaque, FindAlphaRegions(surface.get())};
    entry = &textures_.Insert(key, std::move(fresh));
  }
  return {entry->texture.get(), entry->width, entry->height, entry->opaque, entry->regions};
}

SpriteTexture SpriteCache::NaturalSize(const std::string& path) {
  if (path.empty() || missing_.contains(path)) return {};
  auto found = natural_.find(path);
  if (found == natural_.end()) {
    // The natural size: an SVG at its own size, a PNG as it is.
    SurfacePtr surface = LoadSurface(path, 0, 0);
    if (!surface) return {};
    found = natural_.emplace(path, std::make_pair(surface->w, surface->h)).first;
  }
  return {nullptr, found->second.first, found->second.second, false, {}};
}

float SpriteCache::AspectRatio(const std::string& path) {
  const SpriteTexture natural = NaturalSize(path);
  if (natural.width <= 0 || natural.height <= 0) return 0.0f;
  return static_cast<float>(natural.width) / static_cast<float>(natural.height);
}

}  // namespace engine
