/*
 * Copies the renderer's current target into a temporary surface and encodes that as a PNG. The
 * caller has to bind the wanted target first. Each failing step logs and returns false, and the
 * surface handle frees the pixels on every path.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include "engine/platform/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine {

bool SaveRenderTargetPng(SDL_Renderer* renderer, const std::string& path, const SDL_Rect* area) {
  int width = 0;
  int height = 0;
  if (area) {
    width = area->w;
    height = area->h;
  } else if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    Log::Error(std::string("[Renderer] Cannot read the frame size: ") + SDL_GetError());
    return false;
  }
  // Also stops a given `area` of zero or negative size.
  if (width <= 0 || height <= 0) {
    Log::Error("[Renderer] Nothing to save: the frame is empty");
    return false;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    Log::Error(std::string("[Renderer] Cannot allocate the screenshot: ") + SDL_GetError());
    return false;
  }
  // SDL writes straight into the surface, so the format named here must be the one it was created
  // with.
  if (SDL_RenderReadPixels(renderer, area, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                           surface->pitch) != 0) {
    Log::Error(std::string("[Renderer] Cannot read the frame back: ") + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Log::Error("[Renderer] Cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
