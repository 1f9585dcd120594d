/*
 * Closes the grid-full popup from whichever of the given buttons is pressed; Init must run before
 * they respond.
 */
#include "game/ui/NoGridSpacePopup.h"

#include <utility>

#include "game/ui/ButtonExtension.h"

namespace game {

NoGridSpacePopup::NoGridSpacePopup(std::vector<engine::Button*> closeButtons) : _closeButtons(std::move(closeButtons)) {}

void NoGridSpacePopup::Init() {
  for (engine::Button* button : _closeButtons) ButtonExtension::SetListener(button, [this] { ClosePopup(); });
}

}  // namespace game
