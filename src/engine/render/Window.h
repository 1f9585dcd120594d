// A desktop window showing the canvas letterboxed. Each frame the app pumps its events: mouse and
// touch become pointer events in canvas coordinates, closing it ends the run, and minimising or
// losing focus pauses (restoring and regaining focus resumes).
#pragma once

#include <functional>

#include "engine/scene/Math.h"

namespace engine {

struct WindowHandlers {
  // Pointer id 0 is the mouse; touch fingers get ids from 1. Positions are canvas coordinates.
  std::function<void(int id, Vec2 canvasPos)> pointerDown;
  std::function<void(int id, Vec2 canvasPos)> pointerMove;
  std::function<void(int id, Vec2 canvasPos)> pointerUp;
  // Called when the paused state changes (minimised or unfocused: paused).
  std::function<void(bool paused)> pauseChanged;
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
