// Owning handles for SDL objects.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace engine {

// Stateless deleters, so the unique_ptr aliases below free each object with the SDL call that
// matches its type.
struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const { if (texture) SDL_DestroyTexture(texture); }
};
struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { if (surface) SDL_FreeSurface(surface); }
};
// SDL destroys a renderer's remaining textures along with it, so texture handles must be released
// before their renderer.
struct SdlRendererDeleter {
  void operator()(SDL_Renderer* renderer) const { if (renderer) SDL_DestroyRenderer(renderer); }
};
struct SdlWindowDeleter {
  void operator()(SDL_Window* window) const { if (window) SDL_DestroyWindow(window); }
};
// Fonts have to be closed while SDL_ttf is still initialised, so no handle may outlive TTF_Quit.
struct TtfFontDeleter {
  void operator()(TTF_Font* font) const { if (font) TTF_CloseFont(font); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlWindowDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, TtfFontDeleter>;

}  // namespace engine
