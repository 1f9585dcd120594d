// The SDL window: portrait, 540 x 960 by default, resizable (the canvas keeps its aspect inside,
// letterboxed), titled "Starspin", with a vsync'd renderer (hardware when available, software
// otherwise). Mouse and touch drive the same pointer path; F11 is the app's to bind to
// ToggleFullscreen. Only minimising pauses (see Window.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/PointerTracker.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Window.h"

namespace engine {

struct WindowSettings {
  std::string title = "Starspin";
  int width = 540;
  int height = 960;
  Vec2 canvasSize{1080.0f, 1920.0f};
  bool vsync = true;
  // Without an SDL renderer the window shows what is put on its surface (SDL_GetWindowSurface,
  // SDL_UpdateWindowSurfaceRects): the desktop loop draws there, in part where little changed.
  bool withRenderer = true;
};

class SdlWindow final : public Window {
 public:
  // nullptr (logged) when SDL cannot open a window.
  static std::unique_ptr<SdlWindow> Create(const WindowSettings& settings = {});
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void SetHandlers(WindowHandlers handlers) override { handlers_ = std::move(handlers); }
  bool PumpEvents() override;
  bool IsPaused() const override { return minimized_ || backgrounded_; }
  bool IsFocused() const { return focused_; }

  // Handles one event (PumpEvents calls this for each); false when it asks to close.
  bool HandleEvent(const SDL_Event& event);

  // The display's refresh interval (a 60 Hz display's when the system does not say).
  std::int64_t RefreshIntervalMicros() const;
  // Whether a window event (shown, exposed, resized, restored, ...) asked for the picture to be
  // drawn again since the last call; true before the first call.
  bool TakeRedrawNeeded();

  // Between a window and the whole screen (the desktop's resolution; the canvas is letterboxed).
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // The window icon from an image file (SVG is rasterised at kIconSize); false (logged) when it
  // cannot be read.
  static constexpr int kIconSize = 256;
  bool SetIcon(const std::filesystem::path& imageFile);

  // The key of an SDL key code; Key::Unknown for keys the game does not name.
  static Key KeyOf(SDL_Keycode code);

  // nullptr for a window made without one.
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  SDL_Window* Handle() const { return window_.get(); }

 private:
  SdlWindow(WindowPtr window, SdlRendererPtr renderer, Vec2 canvasSize);
  void UpdateLetterbox();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SetPauseState(bool minimized, bool backgrounded);
  void SetFocus(bool focused);

  WindowPtr window_;
  SdlRendererPtr renderer_;
  Vec2 canvasSize_;
  PointerTracker pointers_;
  WindowHandlers handlers_;
  bool minimized_ = false;
  bool backgrounded_ = false;  // the system sent the app to the background
  bool focused_ = true;
  bool open_ = true;
  bool redrawNeeded_ = true;
};

}  // namespace engine
