// A desktop window showing the canvas letterboxed. Each frame the app pumps its events: mouse and
// touch become pointer events in canvas coordinates, keys become key events (the system's repeats
// of a held key are dropped), closing it ends the run, and minimising (or the system sending the
// app to the background) pauses; restoring resumes. Losing focus is not a pause: a desktop player
// clicks between windows all the time.
#pragma once

#include <functional>

#include "engine/input/Keyboard.h"
#include "engine/scene/Math.h"

namespace engine {

struct WindowHandlers {
  // Pointer id 0 is the mouse; touch fingers get ids from 1. Positions are canvas coordinates.
  // The mouse also moves with no button down (a hover move), and a move to a non-finite
  // position says it left the window.
  std::function<void(int id, Vec2 canvasPos)> pointerDown;
  std::function<void(int id, Vec2 canvasPos)> pointerMove;
  std::function<void(int id, Vec2 canvasPos)> pointerUp;
  // Mouse wheel steps at the mouse's canvas position (+y: wheel turned away from the player).
  std::function<void(Vec2 canvasPos, Vec2 steps)> wheel;
  // Called when the paused state changes (minimised: paused).
  std::function<void(bool paused)> pauseChanged;
  // A key pressed (once per press) and released.
  std::function<void(Key key)> keyDown;
  std::function<void(Key key)> keyUp;
  // Keyboard focus gained or lost (held keys and pointers are best let go when it is lost).
  std::function<void(bool focused)> focusChanged;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual void SetHandlers(WindowHandlers handlers) = 0;
  // Handles the pending events; false once the window was asked to close.
  virtual bool PumpEvents() = 0;
  virtual bool IsPaused() const = 0;
};

}  // namespace engine
