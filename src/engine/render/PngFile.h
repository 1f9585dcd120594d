// Reads back what an SDL renderer has drawn into its current target and writes it as a PNG.
#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// `area` null: the whole output. Returns false (logged) when reading or writing fails.
bool SaveRenderTargetPng(SDL_Renderer* renderer, const std::string& path, const SDL_Rect* area = nullptr);

}  // namespace engine
