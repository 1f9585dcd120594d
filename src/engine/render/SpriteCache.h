// Sprite textures for one SDL renderer, loaded from the content folder. SVGs are rasterised at the
// size they are drawn (rounded up to a step so that small size changes reuse a texture); PNGs are
// loaded once. A file that cannot be loaded is warned about once per path and yields no texture.
//
// GetScaled gives the texture already scaled to the size it is copied at, so that drawing it is a
// one-to-one copy instead of a scale on every frame. It is made the way SDL scales a copy (a
// linear stretch of the texture Get gives), so it draws the same pixels. A scaled copy is made
// once its size is asked for in two frames in a row (BeginFrame marks the frames), so a sprite
// whose size is tweened keeps being scaled while drawn instead of being copied anew each frame.
// A raster's surface is freed once its texture is made; a scaled copy is stretched from the
// texture's pixels, read back, instead of rasterising the SVG again.
//
// The cache holds at most `capacity` textures of each kind and, once SetByteBudget is given, at
// most that many bytes of pixels in all, dropping the least recently used first.
//
// Making copies takes at most about kCopyMicrosPerFrame of a frame: the sizes that settle in a
// frame with more to copy are copied in the next ones, drawn meanwhile by scaling Get's texture
// as SDL does (the same pixels), so a screen coming to rest never makes one long frame.
//
// Warm asks for a raster ahead of its first draw: it is made on a thread of its own (RasterWorker)
// and taken into the cache at the next BeginFrame, so that the frame that first draws it does not
// rasterise it; a Get that needs it sooner waits for it, or makes it itself when it was not begun.
// Either way the raster has the same pixels. A build without threads makes no raster ahead.
//
// GetTurned gives such a copy turned by a quarter or half turn, and where SDL_RenderCopyEx would
// put it, so that a turned sprite of a steady size is a one-to-one copy too. The turn is made
// once, by SDL_RenderCopyEx itself on a scratch surface, so the copy has the pixels the turned
// copy would have.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/AlphaRegions.h"
#include "engine/render/LruCache.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteRaster.h"

namespace engine {

// Bytes of a width x height raster of 32-bit pixels.
std::size_t PixelBytes(int width, int height);

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel fully opaque: may be copied without blending
  AlphaRegions regions;  // for one-to-one copies (GetScaled's); empty bounds: not measured
};

class SpriteCache {
 public:
  static constexpr int kSizeStep = 16;
  static constexpr int kMaxRasterSize = 4096;
  static constexpr std::size_t kDefaultCapacity = 256;
  static constexpr long kCopyMicrosPerFrame = 1500;

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path contentRoot,
              std::size_t capacity = kDefaultCapacity);

  // A texture of `path` for drawing at about pixelWidth x pixelHeight; a null texture when the
  // file is missing or unreadable. The texture stays valid until the next Get.
  SpriteTexture Get(const std::string& path, int pixelWidth, int pixelHeight);
  // Get's texture for pixelWidth x pixelHeight, stretched to copyWidth x copyHeight when that size
  // is steady (see the header comment); otherwise Get's texture as it is.
  SpriteTexture GetScaled(const std::string& path, int pixelWidth, int pixelHeight, int copyWidth,
                          int copyHeight);
  // The texture GetScaled gives for a copy of destinationWidth x destinationHeight (truncated to
  // whole pixels), turned clockwise by angleDegrees (a whole multiple of 90, not 0) as
  // SDL_RenderCopyEx turns it about the destination's centre; `offset` is where the turned copy's
  // corner lands from the destination's corner truncated to whole pixels. Made once its key is
  // asked for in two frames in a row; before that, and for any other angle, a null texture.
  struct TurnedTexture {
    SpriteTexture sprite;
    int offsetX = 0;
    int offsetY = 0;
  };
  TurnedTexture GetTurned(const std::string& path, int pixelWidth, int pixelHeight, float destinationWidth,
                          float destinationHeight, float angleDegrees);
  // Whether GetTurned takes that angle.
  static bool IsQuarterTurn(float angleDegrees);
  // Makes the raster Get(path, pixelWidth, pixelHeight) gives ahead, on the worker thread, unless
  // the cache holds it.
  void Warm(const std::string& path, int pixelWidth, int pixelHeight);
  // Whether the raster Get would give is in the cache (made, or warmed and taken in).
  bool Holds(const std::string& path, int pixelWidth, int pixelHeight) const;
  // Starts a frame for GetScaled's steadiness check, and takes in the rasters warmed since the
  // last.
  void BeginFrame();
  // Pixel format the textures are made in (0: as the file loads). The target's own format lets
  // SDL copy and blend with its fast blitters instead of converting every pixel on each copy.
  void SetTextureFormat(Uint32 format) { textureFormat_ = format; }
  // The sprite's own width / height, for keeping its aspect; 0 when missing.
  float AspectRatio(const std::string& path);
  // The sprite's own size in pixels (an SVG's document size); 0 x 0 when missing.
  SpriteTexture NaturalSize(const std::string& path);
  bool IsMissing(const std::string& path) const { return missing_.contains(path); }

  std::size_t TextureCount() const { return textures_.Size(); }
  // What the cache holds: its textures (rasters, scaled and turned copies) and their pixel bytes.
  struct Usage {
    std::size_t textures = 0;
    std::size_t textureBytes = 0;
  };
  Usage MemoryUsage() const;
  // Bounds the pixel bytes of all its textures (shared out between the rasters and their scaled
  // and turned copies).
  void SetByteBudget(std::size_t bytes);
  const std::filesystem::path& ContentRoot() const { return contentRoot_; }

 private:
  using Key = std::tuple<std::string, int, int>;
  using ScaledKey = std::tuple<std::string, int, int, int, int>;  // path, Get's size, copy size
  // Path, Get's size, the destination's size (the bits of the floats) and the degrees.
  using TurnedKey = std::tuple<std::string, int, int, std::int32_t, std::int32_t, int>;
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    bool opaque = false;
    AlphaRegions regions;
  };

  static Key KeyFor(const std::string& path, int pixelWidth, int pixelHeight);
  // Takes a made raster in as Get's texture for `key`; nullptr (reported missing) when it has none.
  Entry* Adopt(const Key& key, SpriteRaster raster);
  void AdoptWarmed();
  bool CopyTimeLeft() const { return copyMicros_ < kCopyMicrosPerFrame; }
  SpriteTexture Load(const Key& key);
  SpriteTexture MakeScaled(const Key& source, const ScaledKey& key);
  // Get's surface for `source` stretched to the copy size of `key` (ARGB8888).
  SurfacePtr ScaledSurface(const Key& source, const ScaledKey& key);
  // A texture's pixels (ARGB8888), drawn unblended onto a scratch target and read; nullptr where
  // the renderer cannot draw to a texture.
  SurfacePtr ReadBack(SDL_Texture* texture, int width, int height);
  TurnedTexture MakeTurned(const TurnedKey& key);
  // The surface as a texture of `on` (the cache's renderer when not given).
  TexturePtr MakeTexture(SDL_Surface* surface, bool opaque, SDL_Renderer* on = nullptr);
  // The surface as a texture as it is, already in the texture format.
  TexturePtr MakeTextureAsIs(SDL_Surface* surface, SDL_Renderer* on = nullptr);
  SurfacePtr LoadSurface(const std::string& path, int width, int height);
  // The size an SVG file's root element gives plainly (ReadSvgSize); nullopt otherwise.
  std::optional<std::pair<int, int>> ReadSvgHeaderSize(const std::string& path) const;
  void ReportMissing(const std::string& path, const char* reason);

  SDL_Renderer* renderer_;
  std::filesystem::path contentRoot_;
  LruCache<Key, Entry> textures_;
  std::map<std::string, std::pair<int, int>> natural_;
  std::set<std::string> missing_;
  LruCache<ScaledKey, Entry> scaled_;
  Uint32 textureFormat_ = 0;
  long copyMicros_ = 0;  // spent making scaled and turned copies this frame
  std::set<ScaledKey> askedLastFrame_;
  std::set<ScaledKey> askedThisFrame_;
  struct TurnedEntry {
    Entry copy;
    int offsetX = 0;
    int offsetY = 0;
  };
  LruCache<TurnedKey, TurnedEntry> turned_;
  std::set<TurnedKey> turnAskedLastFrame_;
  std::set<TurnedKey> turnAskedThisFrame_;
  std::unique_ptr<RasterWorker> worker_;  // made at the first Warm
};

}  // namespace engine
