/*
 * Binds the window's events to the router, keyboard and lifecycle through small lambdas. The
 * lambdas hold references, so those three objects must outlive the returned handlers.
 */
#include "app/WindowInput.h"

#include "engine/input/InputRouter.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/AppLifecycle.h"

namespace app {

engine::WindowHandlers MakeWindowHandlers(engine::InputRouter& input, engine::Keyboard& keys,
                                          engine::AppLifecycle& lifecycle) {
  engine::WindowHandlers handlers;
  handlers.pointerDown = [&input](int id, engine::Vec2 p) { input.PointerDown(id, p); };
  handlers.pointerMove = [&input](int id, engine::Vec2 p) { input.PointerMove(id, p); };
  handlers.pointerUp = [&input](int id, engine::Vec2 p) { input.PointerUp(id, p); };
  handlers.wheel = [&input](engine::Vec2 p, engine::Vec2 steps) { input.Scroll(p, steps); };
  handlers.keyDown = [&keys](engine::Key key) { keys.KeyDown(key); };
  handlers.keyUp = [&keys](engine::Key key) { keys.KeyUp(key); };
  handlers.focusChanged = [&input, &keys](bool focused) {
    // Gaining focus restores nothing: a press or key let go earlier counts again only when a new
    // down event arrives.
    if (focused) return;
    input.CancelAll();
    keys.ReleaseAll();
  };
  handlers.pauseChanged = [&input, &keys, &lifecycle](bool paused) {
    // Input is let go before NotifyPause runs, while resuming only notifies.
    if (paused) {
      input.CancelAll();
      keys.ReleaseAll();
    }
    lifecycle.NotifyPause(paused);
  };
  return handlers;
}

}  // namespace app
