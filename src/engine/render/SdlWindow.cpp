/*
 * Opens an SDL window and turns SDL's event queue into calls on the owner's handlers, with mouse
 * and touch positions mapped into canvas coordinates. Create brings up the video subsystem, the
 * window and, when asked, a renderer; the destructor releases them in reverse. PumpEvents drains
 * the queue through HandleEvent, which passes window events on to HandleWindowEvent. Pause, focus
 * and redraw state is kept in flags, and the pause and focus handlers are called only when their
 * state really changes. The letterbox held by the pointer tracker must follow the window's size,
 * so each change of size goes through UpdateLetterbox.
 */
#include "engine/render/SdlWindow.h"

#include <SDL_image.h>

#include <limits>
#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

// Each failure after the video subsystem has started must stop it again before returning, since no
// SdlWindow exists yet whose destructor would do it.
std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("[Window] Cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // SDL reads this hint when a texture is created, so it is set before there is a renderer to
  // create one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch stays touch: no synthetic mouse events from fingers (and none the other way).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    Log::Error(std::string("[Window] Cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Leaves before a renderer is made: SDL does not allow a window's surface and a renderer to be
  // used on the same window.
  if (!settings.withRenderer) {
    // On X11 the surface is the system's own shared memory rather than a texture SDL would stream
    // whole to a renderer of its own (a software GL where there is no GPU) on every update: an
    // update of a small rectangle then costs a small copy. Elsewhere SDL chooses.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "x11") {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window), nullptr, settings.canvasSize));
  }
  // The vsync flag is passed to the software fallback too, so falling back does not drop the
  // request.
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SdlRendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  if (!renderer) {
    Log::Warning(std::string("[Window] No hardware renderer, using software: ") + SDL_GetError());
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | vsync));
  }
  if (!renderer) {
    Log::Error(std::string("[Window] Cannot create a renderer: ") + SDL_GetError());
    // The window is destroyed by hand here because its own destructor would run only at the
    // return, after the video subsystem had been stopped.
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(
      new SdlWindow(std::move(window), std::move(renderer), settings.canvasSize));
}

// Fits the letterbox at once, so that pointer positions map correctly even if no resize event ever
// comes. It reads window_, which is already set by then.
SdlWindow::SdlWindow(WindowPtr window, SdlRendererPtr renderer, Vec2 canvasSize)
    : window_(std::move(window)), renderer_(std::move(renderer)), canvasSize_(canvasSize) {
  UpdateLetterbox();
}

// Order matters: the renderer belongs to the window and the window to the video subsystem. Left to
// the members' own destructors, both would go after SDL_QuitSubSystem.
SdlWindow::~SdlWindow() {
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Uses the window's size in window units, the ones mouse events are given in, and not the
// renderer's output pixels, which can be more numerous on a high-density display.
void SdlWindow::UpdateLetterbox() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  pointers_.SetLetterbox(
      Letterbox::Fit(canvasSize_, {static_cast<float>(width), static_cast<float>(height)}));
}

// Keeps draining the queue after a close request, so events behind it are still handled. open_ is
// never set back to true: once closed, every later call returns false.
bool SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (!HandleEvent(event)) open_ = false;
  }
  return open_;
}

// Takes both flags together and compares IsPaused before and after, so the handler hears only of
// changes in the combined state. A window minimised and then sent to the background reports one
// pause, and resumes only when both flags are clear.
void SdlWindow::SetPauseState(bool minimized, bool backgrounded) {
  const bool wasPaused = IsPaused();
  minimized_ = minimized;
  backgrounded_ = backgrounded;
  if (wasPaused != IsPaused() && handlers_.pauseChanged) handlers_.pauseChanged(IsPaused());
}

void SdlWindow::SetFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  if (handlers_.focusChanged) handlers_.focusChanged(focused);
}

// Refits the letterbox straight away rather than waiting for the size event. When SDL refuses, the
// mode and the letterbox stay as they were.
void SdlWindow::ToggleFullscreen() {
  const Uint32 mode = IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_.get(), mode) != 0) {
    Log::Warning(std::string("[Window] Cannot change the fullscreen mode: ") + SDL_GetError());
    return;
  }
  UpdateLetterbox();
}

// The rate falls back to 60 when the display is unknown, its mode cannot be read or it reports a
// rate of 0, so the division never meets zero. The result is cut to whole microseconds: 60 Hz
// gives 16666, 144 Hz gives 6944.
std::int64_t SdlWindow::RefreshIntervalMicros() const {
  constexpr int kAssumedRefreshRate = 60;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : kAssumedRefreshRate;
  return 1'000'000 / rate;
}

// Reads and clears the flag in one go, so one request is reported once however many window events
// raised it.
bool SdlWindow::TakeRedrawNeeded() {
  const bool needed = redrawNeeded_;
  redrawNeeded_ = false;
  return needed;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test also
// recognises the mode ToggleFullscreen sets.
bool SdlWindow::IsFullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindow::SetIcon(const std::filesystem::path& imageFile) {
  SurfacePtr icon;
  if (SDL_RWops* stream = SDL_RWFromFile(imageFile.string().c_str(), "rb")) {
    // The extension is compared exactly, so ".SVG" takes the general loader. Neither loader closes
    // the stream (the 0 says so for IMG_Load_RW), which is why it is closed below.
    icon.reset(imageFile.extension() == ".svg" ? IMG_LoadSizedSVG_RW(stream, kIconSize, kIconSize)
                                                : IMG_Load_RW(stream, 0));
    SDL_RWclose(stream);
  }
  if (!icon) {
    Log::Warning("[Window] Cannot read the window icon " + imageFile.string() + ": " + IMG_GetError());
    return false;
  }
  // SDL keeps its own copy of the icon, so the surface can be freed on return.
  SDL_SetWindowIcon(window_.get(), icon.get());
  return true;
}

// Letters, digits and function keys are mapped by their distance from the first of the range:
// SDLK_c is 2 past SDLK_a and gives Key::A + 2. This needs the Key values of each range to be
// consecutive and in the same order as SDL's.
Key SdlWindow::KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    default: return Key::Unknown;
  }
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: UpdateLetterbox(); break;
    // Each of these changes only the minimised flag and passes the background one through; the app
    // events in HandleEvent do the opposite.
    case SDL_WINDOWEVENT_MINIMIZED: SetPauseState(true, backgrounded_); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: SetPauseState(false, backgrounded_); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
    case SDL_WINDOWEVENT_LEAVE:  // the mouse left the window: its hover ends
      // With the button held a drag is under way and the pointer stays where it was. Otherwise a
      // NaN position is sent: it compares neither less nor greater than any coordinate.
      if (!pointers_.mouseDown && handlers_.pointerMove) {
        const float away = std::numeric_limits<float>::quiet_NaN();
        handlers_.pointerMove(PointerTracker::kMouseId, {away, away});
      }
      break;
    default: break;
  }
}

// Returns false for a quit or a window close and leaves open_ alone; PumpEvents is what remembers
// it. Handlers run inside this call, and an unset one is skipped.
bool SdlWindow::HandleEvent(const SDL_Event& event) {
  auto send = [](const std::function<void(int, Vec2)>& handler, int id, Vec2 position) {
    if (handler) handler(id, position);
  };
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      redrawNeeded_ = true;  // shown, exposed, resized, restored: the picture is drawn again
      HandleWindowEvent(event.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND: SetPauseState(minimized_, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPauseState(minimized_, false); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) break;  // a held key, repeated by the system
      const Key key = KeyOf(event.key.keysym.sym);
      if (key == Key::Unknown) break;
      const auto& handler = event.type == SDL_KEYDOWN ? handlers_.keyDown : handlers_.keyUp;
      if (handler) handler(key);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL makes up from touches are ignored, as the finger cases below already
      // report the touch.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      pointers_.mouseDown = true;
      send(handlers_.pointerDown, PointerTracker::kMouseId,
           pointers_.ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      break;
    case SDL_MOUSEMOTION:  // with no button down a hover move
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      send(handlers_.pointerMove, PointerTracker::kMouseId,
           pointers_.ToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here, so pointerUp is not sent for the mouse
      // without a pointerDown event before it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !pointers_.mouseDown) {
        break;
      }
      pointers_.mouseDown = false;
      send(handlers_.pointerUp, PointerTracker::kMouseId,
           pointers_.ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID || !handlers_.wheel) break;
      handlers_.wheel(
          pointers_.ToCanvas({static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)}),
          {event.wheel.preciseX, event.wheel.preciseY});
      break;
    // SDL gives finger positions as fractions of the window, so they are turned into window units
    // first and then into canvas coordinates. Motion and release of a finger the tracker has no id
    // for are dropped.
    case SDL_FINGERDOWN: {
      const int id = pointers_.FingerDown(event.tfinger.fingerId);
      send(handlers_.pointerDown, id,
           pointers_.ToCanvas(pointers_.TouchToWindow(event.tfinger.x, event.tfinger.y)));
      break;
    }
    case SDL_FINGERMOTION:
      if (auto id = pointers_.FingerId(event.tfinger.fingerId)) {
        send(handlers_.pointerMove, *id,
             pointers_.ToCanvas(pointers_.TouchToWindow(event.tfinger.x, event.tfinger.y)));
      }
      break;
    case SDL_FINGERUP:
      if (auto id = pointers_.FingerUp(event.tfinger.fingerId)) {
        send(handlers_.pointerUp, *id,
             pointers_.ToCanvas(pointers_.TouchToWindow(event.tfinger.x, event.tfinger.y)));
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace engine
