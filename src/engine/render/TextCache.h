// Text textures for one SDL renderer: UTF-8 text rasterised with SDL_ttf in DejaVu Sans (regular
// or bold) at a pixel size, in a colour, one line per '\n' or wrapped at a width, lines aligned
// left, centre or right, optionally ringed by an outline of a few pixels in another colour (the
// texture then grows by the outline on every side). Cached per (text, size, colour, bold, wrap
// width, alignment, outline); the text's alpha is applied when drawing so that fading text
// reuses its texture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/LruCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/Math.h"
#include "engine/scene/Text.h"

namespace engine {

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

struct TextRequest {
  std::string text;
  int pixelSize = 36;
  Color color = Color::White();
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0: break only at '\n'
  HorizontalAlign align = HorizontalAlign::Center;
  int outlinePixels = 0;  // 0: no outline
  Color outlineColor = Color::Black();
};

class TextCache {
 public:
  static constexpr int kMaxPixelSize = 512;
  static constexpr int kMaxOutlinePixels = 32;
  static constexpr std::size_t kDefaultCapacity = 512;

  TextCache(SDL_Renderer* renderer, FontFiles fonts = {}, std::size_t capacity = kDefaultCapacity);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // A null texture when the text is empty or the font cannot be opened (logged once per file).
  // The texture stays valid until the next Get.
  TextTexture Get(const TextRequest& request);

  // A line of the font at a size, in pixels: its height, and the distance from one line's top to
  // the next in wrapped text (both 0 when the font cannot be opened).
  struct LineMetrics {
    int height = 0;
    int skip = 0;
  };
  LineMetrics Lines(int pixelSize, bool bold);
  std::size_t TextureCount() const { return textures_.Size(); }
  std::size_t TextureBytes() const { return textures_.Bytes(); }
  // Bounds the pixel bytes of its textures, dropping the least recently used first.
  void SetByteBudget(std::size_t bytes) { textures_.SetByteBudget(bytes); }
  bool FontsAvailable() const { return ttfReady_; }

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, bool, int, int, int, std::uint32_t>;
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
  };

  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  FontFiles fonts_;
  bool ttfReady_ = false;
  std::map<std::pair<int, bool>, FontPtr> openFonts_;
  std::map<std::string, bool> fontFileFailed_;
  LruCache<Key, Entry> textures_;
};

}  // namespace engine
