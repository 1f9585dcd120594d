// What the app does with the window's events: pointers (presses, hover moves, the wheel) go to the
// input router, keys to the scene's keyboard; losing focus lets go of every press and held key
// (nothing sticks while the player is in another window) but is not a pause; minimising is, and
// reaches the game through the app lifecycle.
#pragma once

#include "engine/render/Window.h"

namespace engine {
class AppLifecycle;
class InputRouter;
class Keyboard;
}  // namespace engine

namespace app {

engine::WindowHandlers MakeWindowHandlers(engine::InputRouter& input, engine::Keyboard& keys,
                                          engine::AppLifecycle& lifecycle);

}  // namespace app
