/*
 * Turns a sprite file into pixels ready for upload without touching a renderer, so it can run off
 * the drawing thread. MakeSpriteRaster is the full path: LoadSpriteFile resolves and decodes the
 * file, and the result is brought to ARGB8888, measured for opacity and alpha regions, and only
 * then converted to the texture format. ReadSvgSize stands apart: it finds an SVG's size from its
 * opening tag and gives up on anything not stated plainly.
 */
#include "engine/render/SpriteRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/json/FileText.h"
#include "engine/platform/ContentPath.h"

namespace engine {

// The ending is compared in lower case, so .SVG counts too. The lambda takes unsigned char because
// tolower is undefined for most negative values.
bool IsSvgPath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

// A format without an alpha mask counts as opaque with no scan. When the conversion fails the
// answer is false, which costs only blending, whereas a wrong true would draw clear pixels solid.
bool IsOpaqueSurface(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SurfacePtr converted;
  SDL_Surface* argb = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    argb = converted.get();
  }
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// A null result tells the caller to use the surface as it is. An opaque sprite goes to RGB888,
// which has no alpha to blend, in place of the requested format.
SurfacePtr TextureSurface(SDL_Surface* surface, bool opaque, Uint32 textureFormat) {
  if (textureFormat == 0) return nullptr;
  const Uint32 format = opaque ? static_cast<Uint32>(SDL_PIXELFORMAT_RGB888) : textureFormat;
  if (surface->format->format == format) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface, format, 0));
}

SurfacePtr LoadSpriteFile(const std::filesystem::path& contentRoot, const std::string& path, int width, int height,
                          std::string& failure) {
  const std::optional<std::filesystem::path> inside = ResolveInsideFolder(contentRoot, path);
  if (!inside) {
    failure = "not a path inside the content folder";
    return nullptr;
  }
  const std::filesystem::path& file = *inside;
  std::error_code error;
  // A file that is not there leaves the failure text untouched, so the warning gives no reason.
  // The error_code overload returns false on an error where the other would throw.
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  SurfacePtr surface;
  if (IsSvgPath(path)) {
    // Text that is no SVG document never reaches the rasteriser, which keeps a little memory of
    // every document it cannot parse.
    const std::optional<std::string> text = ReadFileText(file);
    if (!text || text->find("<svg") == std::string::npos) {
      failure = "not an SVG document";
      return nullptr;
    }
    // The stream reads straight from text, which must outlive it; the loader leaves closing the
    // stream to this code.
    if (SDL_RWops* stream = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()))) {
      surface.reset(IMG_LoadSizedSVG_RW(stream, width, height));
      SDL_RWclose(stream);
    }
  } else {
    surface.reset(IMG_Load(file.string().c_str()));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    failure = IMG_GetError();
    return nullptr;
  }
  return surface;
}

namespace {

// The whole number of attribute `name` in the tag `tag` (its text from the name on); nullopt unless
// the attribute is there once as digits, optionally followed by "px".
std::optional<int> WholePixelAttribute(std::string_view tag, std::string_view name) {
  std::optional<int> found;
  // The search goes on after a match so that a second one is noticed and the size refused as
  // ambiguous.
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // e.g. stroke-width
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
    const char quote = tag[i++];
    const std::size_t end = tag.find(quote, i);
    if (end == std::string_view::npos || found) return std::nullopt;
    std::string_view value = tag.substr(i, end - i);
    // 64px becomes 64, while 50%, 10em and 64.5 fail the digit test below and leave the size to
    // the rasteriser.
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // Five digits end at 99999, so the number built below cannot overflow an int.
    if (value.empty() || value.size() > 5) return std::nullopt;
    int number = 0;
    for (const char c : value) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      number = number * 10 + (c - '0');
    }
    if (number <= 0) return std::nullopt;
    found = number;
  }
  return found;
}

}  // namespace

std::optional<std::pair<int, int>> ReadSvgSize(std::string_view document) {
  const std::size_t start = document.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::size_t end = document.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = document.substr(start, end - start);
  const std::optional<int> width = WholePixelAttribute(tag, "width");
  const std::optional<int> height = WholePixelAttribute(tag, "height");
  if (!width || !height) return std::nullopt;
  return std::make_pair(*width, *height);
}

SpriteRaster MakeSpriteRaster(const std::filesystem::path& contentRoot, const std::string& path, int width,
                              int height, Uint32 textureFormat) {
  SpriteRaster raster;
  SurfacePtr surface = LoadSpriteFile(contentRoot, path, width, height, raster.failure);
  if (!surface) return raster;
  // A palette image has no alpha mask, so IsOpaqueSurface would take it for opaque whatever its
  // colour key; converting moves that transparency into the alpha. If the conversion fails, the
  // surface goes on as loaded.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    if (SurfacePtr argb{SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) surface = std::move(argb);
  }
  raster.width = surface->w;
  raster.height = surface->h;
  raster.opaque = IsOpaqueSurface(surface.get());
  // A solid sprite is copied whole, so its alpha regions are never needed.
  if (!raster.opaque) raster.regions = FindAlphaRegions(surface.get());
  // Comes after the measuring, since the opaque result picks the format and RGB888 has no alpha
  // left to measure.
  SurfacePtr converted = TextureSurface(surface.get(), raster.opaque, textureFormat);
  raster.surface = converted ? std::move(converted) : std::move(surface);
  return raster;
}

}  // namespace engine
