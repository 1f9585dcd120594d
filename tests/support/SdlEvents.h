// Hand-made SDL events for window tests (fed to SdlWindow::HandleEvent).
#pragma once

#include <SDL.h>

namespace testing_support {

// A left-button press or release, or a motion, at window point (x, y); `which` is the mouse
// (SDL_TOUCH_MOUSEID for the mouse events SDL makes from touch).
inline SDL_Event MouseEvent(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
  } else {
    event.button.x = x;
    event.button.y = y;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
  }
  return event;
}

// A wheel turn at window point (x, y).
inline SDL_Event WheelEvent(int x, int y, float stepsX, float stepsY) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.mouseX = x;
  event.wheel.mouseY = y;
  event.wheel.preciseX = stepsX;
  event.wheel.preciseY = stepsY;
  return event;
}

// A finger at normalised window coordinates (0..1).
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

inline SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  event.key.repeat = repeat;
  return event;
}

inline SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  return event;
}

inline SDL_Event AppEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

}  // namespace testing_support
