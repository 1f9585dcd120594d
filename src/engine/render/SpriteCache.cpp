/*
 * Supplies the textures that sprites are drawn with, from three caches: rasters as loaded, copies
 * stretched to a drawn size, and copies turned by quarter turns. A raster comes from the worker or
 * is made on the spot, and both ways end in Adopt, which makes its texture; the copies are derived
 * from rasters through ScaledSurface. BeginFrame must run once per frame, because the sizes asked
 * for, the shared time allowance and the warmed rasters all move on there. A path that fails goes
 * into missing_, which Get, Warm and NaturalSize consult before doing any work.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "engine/json/FileText.h"
#include "engine/platform/BitCast.h"
#include "engine/platform/ContentPath.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Rasters are made ahead on a thread; a build without threads makes each when it is drawn.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWarmsOnThread = false;
#else
constexpr bool kWarmsOnThread = true;
#endif

// Clamps first, so zero and negative sizes become 1 and then a full step. With step 16, 33 gives
// (33 + 15) / 16 = 3 steps, so 48, while 32 stays 32. The outer min holds the maximum even where
// that is no multiple of the step.
int RoundUpToStep(int pixels, int step, int maximum) {
  const int clamped = std::clamp(pixels, 1, maximum);
  return std::min(maximum, ((clamped + step - 1) / step) * step);
}

}  // namespace

std::size_t PixelBytes(int width, int height) {
  return static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)) * 4;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path contentRoot,
                         std::size_t capacity)
    : renderer_(renderer), contentRoot_(std::move(contentRoot)), textures_(capacity), scaled_(capacity), turned_(capacity) {}

// The insert doubles as the once-per-path test. A path is missing as a whole, not per size, and
// nothing in the class takes it out again, so a file that appears later is not picked up.
void SpriteCache::ReportMissing(const std::string& path, const char* reason) {
  if (!missing_.insert(path).second) return;
  std::string line = "[Renderer] Missing sprite: " + path;
  if (reason && *reason) line += std::string(" (") + reason + ")";
  Log::Warning(line);
}

SurfacePtr SpriteCache::LoadSurface(const std::string& path, int width, int height) {
  std::string failure;
  SurfacePtr surface = LoadSpriteFile(contentRoot_, path, width, height, failure);
  if (!surface) ReportMissing(path, failure.c_str());
  return surface;
}

SpriteTexture SpriteCache::Get(const std::string& path, int pixelWidth, int pixelHeight) {
  if (path.empty() || missing_.contains(path)) return {};
  return Load(KeyFor(path, pixelWidth, pixelHeight));
}

// Get, Warm and Holds all build their key here, which lets a later Get find a warmed raster. An
// SVG asked for at 50 x 20 is keyed 64 x 32; other files have one raster whatever the size, keyed
// 0 x 0.
SpriteCache::Key SpriteCache::KeyFor(const std::string& path, int pixelWidth, int pixelHeight) {
  const bool svg = IsSvgPath(path);
  const int width = svg ? RoundUpToStep(pixelWidth, kSizeStep, kMaxRasterSize) : 0;
  const int height = svg ? RoundUpToStep(pixelHeight, kSizeStep, kMaxRasterSize) : 0;
  return {path, width, height};
}

SpriteTexture SpriteCache::GetScaled(const std::string& path, int pixelWidth, int pixelHeight,
                                     int copyWidth, int copyHeight) {
  // The base stays usable as the fallback to the end, because making a copy inserts into scaled_
  // alone and so cannot evict a raster from textures_.
  const SpriteTexture base = Get(path, pixelWidth, pixelHeight);
  if (!base.texture || (base.width == copyWidth && base.height == copyHeight)) return base;
  if (copyWidth < 1 || copyHeight < 1 || copyWidth > kMaxRasterSize || copyHeight > kMaxRasterSize) return base;
  const bool svg = IsSvgPath(path);
  const Key source{path, svg ? base.width : 0, svg ? base.height : 0};
  const ScaledKey key{path, base.width, base.height, copyWidth, copyHeight};
  if (Entry* entry = scaled_.Find(key)) {
    return {entry->texture.get(), entry->width, entry->height, entry->opaque, entry->regions};
  }
  // A size that is new, or that finds the frame's copy time used up, is noted for the next frame
  // and drawn from the base. Asked for in frames 1 and 2, it is copied in frame 2; if the time is
  // gone by then, the note made in frame 2 lets frame 3 try.
  if (!askedLastFrame_.contains(key) || !CopyTimeLeft()) {
    askedThisFrame_.insert(key);
    return base;
  }
  // The time is checked before a copy and added after it, so the copy that crosses the limit is
  // still finished: with 1400 of 1500 microseconds used, a copy taking 900 runs and the next one
  // waits.
  const auto start = std::chrono::steady_clock::now();
  const SpriteTexture scaled = MakeScaled(source, key);
  copyMicros_ += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  return scaled.texture ? scaled : base;
}

SurfacePtr SpriteCache::ReadBack(SDL_Texture* texture, int width, int height) {
  if (!texture || !SDL_RenderTargetSupported(renderer_)) return nullptr;
  TexturePtr scratch(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scratch || !pixels) return nullptr;
  // The frame being drawn goes on afterwards as it was: its target, viewport and clip.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  bool read = false;
  if (SDL_SetRenderTarget(renderer_, scratch.get()) == 0) {
    // The pixels must come out as stored, so blending and any tint set on the texture are switched
    // off. Only the blend mode is set back afterwards; the colour and alpha modulation stay at
    // 255.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, width, height};
    read = SDL_RenderCopy(renderer_, texture, nullptr, &whole) == 0 &&
           SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // The target goes first, as SDL resets the viewport and clip on switching to a texture. A
  // disabled clip is restored as null, since an empty rectangle would clip everything away.
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return read ? std::move(pixels) : nullptr;
}

SurfacePtr SpriteCache::ScaledSurface(const Key& source, const ScaledKey& key) {
  const auto& [path, width, height] = source;
  // Get's raster from its texture (its surface was freed once the texture was made); from the
  // file again only where the renderer cannot read a texture back.
  SurfacePtr from;
  if (const Entry* base = textures_.Find(source)) from = ReadBack(base->texture.get(), base->width, base->height);
  if (!from) {
    SurfacePtr loaded = LoadSurface(path, width, height);
    if (!loaded) return nullptr;
    from.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  const int copyWidth = std::get<3>(key);
  const int copyHeight = std::get<4>(key);
  SurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, copyWidth, copyHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!from || !to) return nullptr;
  if (from->w == copyWidth && from->h == copyHeight) return from;  // Get's texture as it is
  // The stretch takes only 32-bit surfaces of one format, which is why both sides are ARGB8888
  // whichever way the source was obtained.
  if (SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
  return to;
}

SpriteTexture SpriteCache::MakeScaled(const Key& source, const ScaledKey& key) {
  SurfacePtr to = ScaledSurface(source, key);
  if (!to) return {};
  const int copyWidth = std::get<3>(key);
  const int copyHeight = std::get<4>(key);
  const bool opaque = IsOpaqueSurface(to.get());
  TexturePtr texture = MakeTexture(to.get(), opaque);
  if (!texture) return {};
  Entry& entry = scaled_.Insert(key, Entry{std::move(texture), copyWidth, copyHeight, opaque,
                                           opaque ? AlphaRegions{} : FindAlphaRegions(to.get())},
                                PixelBytes(copyWidth, copyHeight));
  return {entry.texture.get(), entry.width, entry.height, entry.opaque, entry.regions};
}

// NaN fails the range test, and 90.5 leaves a remainder, while -90, 180 and 360 pass. The bound
// also keeps the later cast to int in range.
bool SpriteCache::IsQuarterTurn(float angleDegrees) {
  return angleDegrees != 0.0f && std::fabs(angleDegrees) <= 360.0f && std::fmod(angleDegrees, 90.0f) == 0.0f;
}

SpriteCache::TurnedTexture SpriteCache::GetTurned(const std::string& path, int pixelWidth, int pixelHeight,
                                                  float destinationWidth, float destinationHeight, float angleDegrees) {
  // The sizes are tested as negated comparisons so that NaN is refused too, which a plain test for
  // less than 1 would let through.
  if (!IsQuarterTurn(angleDegrees) || !(destinationWidth >= 1.0f) || !(destinationHeight >= 1.0f) ||
      destinationWidth > kMaxRasterSize || destinationHeight > kMaxRasterSize)
    return {};
  const SpriteTexture base = Get(path, pixelWidth, pixelHeight);
  if (!base.texture) return {};
  // The floats go in as bits so that destinations are told apart exactly: widths 100.0 and 100.5
  // both use a 100-pixel stretch, but they turn about different centres. Angles are kept as given,
  // so -90 and 270 make two entries.
  const TurnedKey key{path,
                      base.width,
                      base.height,
                      engine::BitCast<std::int32_t>(destinationWidth),
                      engine::BitCast<std::int32_t>(destinationHeight),
                      static_cast<int>(angleDegrees)};
  if (TurnedEntry* entry = turned_.Find(key)) {
    const Entry& copy = entry->copy;
    return {{copy.texture.get(), copy.width, copy.height, copy.opaque, copy.regions}, entry->offsetX, entry->offsetY};
  }
  if (!turnAskedLastFrame_.contains(key) || !CopyTimeLeft()) {
    turnAskedThisFrame_.insert(key);
    return {};
  }
  const auto start = std::chrono::steady_clock::now();
  TurnedTexture turned = MakeTurned(key);
  copyMicros_ += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  return turned;
}

// Works from the key alone, without the caller's floats. A failure at any step returns an empty
// result and caches nothing.
SpriteCache::TurnedTexture SpriteCache::MakeTurned(const TurnedKey& key) {
  const auto& [path, width, height, widthBits, heightBits, degrees] = key;
  const float destinationWidth = engine::BitCast<float>(widthBits);
  const float destinationHeight = engine::BitCast<float>(heightBits);
  const int copyWidth = static_cast<int>(destinationWidth);
  const int copyHeight = static_cast<int>(destinationHeight);
  const bool svg = IsSvgPath(path);
  SurfacePtr upright = ScaledSurface({path, svg ? width : 0, svg ? height : 0},
                                     {path, width, height, copyWidth, copyHeight});
  if (!upright) return {};
  // SDL turns it onto a clear scratch surface, unblended, with room all round; what it wrote is
  // the turned copy, and where it wrote it is the offset.
  const int margin = std::max(copyWidth, copyHeight) + 2;
  // For a 100 x 40 copy, margin is 102 and side 304. Its centre is at (152, 122), so a quarter
  // turn covers x 132 to 172 and y 72 to 172, well inside the scratch, and the offset comes out as
  // 30, -30.
  const int side = 2 * margin + std::max(copyWidth, copyHeight);
  SurfacePtr scratch(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!scratch) return {};
  SDL_FillRect(scratch.get(), nullptr, 0);
  {
    SdlRendererPtr turner(SDL_CreateSoftwareRenderer(scratch.get()));
    if (!turner) return {};
    TexturePtr texture = MakeTexture(upright.get(), IsOpaqueSurface(upright.get()), turner.get());
    if (!texture) return {};
    // With blending on, a half-clear pixel would be mixed with the clear scratch: colour 200 at
    // alpha 128 would be stored as about 100 and darkened again when the copy is drawn.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    const SDL_FRect destination{static_cast<float>(margin), static_cast<float>(margin), destinationWidth,
                                destinationHeight};
    SDL_RenderCopyExF(turner.get(), texture.get(), nullptr, &destination, static_cast<double>(degrees), nullptr,
                      SDL_FLIP_NONE);
    // Carries out the queued copy before the pixels are read below. The texture's handle is
    // declared after the renderer's and so is released first, as SDL destroys a renderer's
    // remaining textures along with it.
    SDL_RenderFlush(turner.get());
  }
  // Starts inside out, so that the first pixel with alpha sets all four edges; right staying at -1
  // then means that nothing was drawn.
  SDL_Rect written{side, side, 0, 0};
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < side; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scratch->pixels) + y * scratch->pitch);
    for (int x = 0; x < side; ++x) {
      if ((row[x] >> 24) == 0) continue;  // clear: copying it with blending changes nothing
      written.x = std::min(written.x, x);
      written.y = std::min(written.y, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  written.w = right - written.x + 1;
  written.h = bottom - written.y + 1;
  SurfacePtr turned(SDL_CreateRGBSurfaceWithFormat(0, written.w, written.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!turned) return {};
  // A surface with alpha blends by default, which would darken the colours as above; unblended,
  // the crop keeps colour and alpha exactly.
  SDL_SetSurfaceBlendMode(scratch.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(scratch.get(), &written, turned.get(), nullptr) != 0) return {};
  const bool opaque = IsOpaqueSurface(turned.get());
  TexturePtr texture = MakeTexture(turned.get(), opaque);
  if (!texture) return {};
  TurnedEntry& entry = turned_.Insert(
      key, TurnedEntry{Entry{std::move(texture), written.w, written.h, opaque, FindAlphaRegions(turned.get())},
                       written.x - margin, written.y - margin},
      PixelBytes(written.w, written.h));
  const Entry& copy = entry.copy;
  return {{copy.texture.get(), copy.width, copy.height, copy.opaque, copy.regions}, entry.offsetX, entry.offsetY};
}

// A null from TextureSurface means that no conversion was needed or that it failed; in both cases
// the surface is uploaded as it stands.
TexturePtr SpriteCache::MakeTexture(SDL_Surface* surface, bool opaque, SDL_Renderer* on) {
  const SurfacePtr converted = TextureSurface(surface, opaque, textureFormat_);
  return MakeTextureAsIs(converted ? converted.get() : surface, on);
}

// SDL copies the pixels, so the surface can be freed right after. The blend mode is set outright
// because a new texture otherwise takes its surface's, and ReadBack puts back this same mode.
TexturePtr SpriteCache::MakeTextureAsIs(SDL_Surface* surface, SDL_Renderer* on) {
  TexturePtr texture(SDL_CreateTextureFromSurface(on ? on : renderer_, surface));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Without this call no size would count as asked for in the last frame, and no copies would be
// made. Calling it twice in a frame would empty that set and hold the copies back.
void SpriteCache::BeginFrame() {
  AdoptWarmed();
  copyMicros_ = 0;
  askedLastFrame_ = std::move(askedThisFrame_);
  askedThisFrame_.clear();
  turnAskedLastFrame_ = std::move(turnAskedThisFrame_);
  turnAskedThisFrame_.clear();
}

SpriteTexture SpriteCache::Load(const Key& key) {
  Entry* entry = textures_.Find(key);
  if (!entry) {
    std::optional<SpriteRaster> warmed = worker_ ? worker_->Claim(key) : std::nullopt;
    const auto& [path, width, height] = key;
    entry = Adopt(key, warmed ? std::move(*warmed) : MakeSpriteRaster(contentRoot_, path, width, height, textureFormat_));
    if (!entry) return {};
  }
  return {entry->texture.get(), entry->width, entry->height, entry->opaque, entry->regions};
}

// Must run on the thread that draws, since creating a texture is a renderer call. The raster is
// taken by value, so its surface is freed on return.
SpriteCache::Entry* SpriteCache::Adopt(const Key& key, SpriteRaster raster) {
  const std::string& path = std::get<0>(key);
  if (!raster.surface) {
    ReportMissing(path, raster.failure.c_str());
    return nullptr;
  }
  TexturePtr texture = MakeTextureAsIs(raster.surface.get());
  if (!texture) {
    ReportMissing(path, SDL_GetError());
    return nullptr;
  }
  Entry fresh{std::move(texture), raster.width, raster.height, raster.opaque, raster.regions};
  return &textures_.Insert(key, std::move(fresh), PixelBytes(raster.width, raster.height));
}

void SpriteCache::Warm(const std::string& path, int pixelWidth, int pixelHeight) {
  if (!kWarmsOnThread || path.empty() || missing_.contains(path)) return;
  const Key key = KeyFor(path, pixelWidth, pixelHeight);
  if (textures_.Contains(key)) return;
  if (!worker_) worker_ = std::make_unique<RasterWorker>(contentRoot_);
  worker_->Post(key, textureFormat_);
}

bool SpriteCache::Holds(const std::string& path, int pixelWidth, int pixelHeight) const {
  return textures_.Contains(KeyFor(path, pixelWidth, pixelHeight));
}

void SpriteCache::AdoptWarmed() {
  if (!worker_) return;
  for (auto& [key, raster] : worker_->TakeDone()) {
    // A Get may have made this raster itself in the meantime; its entry is kept and the late one
    // dropped. A failed raster also goes to Adopt, so its path can be marked missing before it is
    // first drawn.
    if (!textures_.Contains(key)) Adopt(key, std::move(raster));
  }
}

SpriteTexture SpriteCache::NaturalSize(const std::string& path) {
  if (path.empty() || missing_.contains(path)) return {};
  auto found = natural_.find(path);
  if (found == natural_.end()) {
    // The natural size: an SVG at its own size (read from the document where it says it plainly,
    // which saves rasterising it whole), a PNG as it is.
    std::optional<std::pair<int, int>> size = IsSvgPath(path) ? ReadSvgHeaderSize(path) : std::nullopt;
    if (!size) {
      SurfacePtr surface = LoadSurface(path, 0, 0);
      if (!surface) return {};
      size = std::make_pair(surface->w, surface->h);
    }
    found = natural_.emplace(path, *size).first;
  }
  return {nullptr, found->second.first, found->second.second, false, {}};
}

// Reports nothing: a path outside the folder, an unreadable file and a size not given plainly all
// yield nullopt, and NaturalSize then loads the file, which is where a failure is warned about.
std::optional<std::pair<int, int>> SpriteCache::ReadSvgHeaderSize(const std::string& path) const {
  const std::optional<std::filesystem::path> file = ResolveInsideFolder(contentRoot_, path);
  const std::optional<std::string> text = file ? ReadFileText(*file) : std::nullopt;
  return text ? ReadSvgSize(*text) : std::nullopt;
}

SpriteCache::Usage SpriteCache::MemoryUsage() const {
  return {textures_.Size() + scaled_.Size() + turned_.Size(), textures_.Bytes() + scaled_.Bytes() + turned_.Bytes()};
}

// The shares add up to the whole: 64 MiB gives 32 to rasters, 24 to scaled copies and 8 to turned
// ones. They are fixed, so room left in one cache is not lent to another.
void SpriteCache::SetByteBudget(std::size_t bytes) {
  textures_.SetByteBudget(bytes / 2);
  scaled_.SetByteBudget(bytes * 3 / 8);
  turned_.SetByteBudget(bytes / 8);
}

// The conversion to float comes before the division, so 32 x 64 gives 0.5 and not 0. Callers must
// check for the 0 of a missing sprite before dividing by the result.
float SpriteCache::AspectRatio(const std::string& path) {
  const SpriteTexture natural = NaturalSize(path);
  if (natural.width <= 0 || natural.height <= 0) return 0.0f;
  return static_cast<float>(natural.width) / static_cast<float>(natural.height);
}

}  // namespace engine
