// Listener helpers for buttons. Screens wire their buttons with SetListener, so wiring a button
// twice never doubles its action. A missing button is logged and ignored.
#pragma once

#include <functional>

namespace engine {
class Button;
}

namespace game::ButtonExtension {

// Removes every click listener of `button`, then adds `action`.
void SetListener(engine::Button* button, std::function<void()> action);
// Adds `action` after the listeners already there.
void AddListener(engine::Button* button, std::function<void()> action);
// Removes every click listener.
void RemoveListeners(engine::Button* button);

}  // namespace game::ButtonExtension
