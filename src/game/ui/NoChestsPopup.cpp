/*
 * Wires the buttons of the no-chests popup: the close buttons just close it, while the storage
 * button plays a cue, runs the action handed to Init and then closes it.
 */
#include "game/ui/NoChestsPopup.h"

#include <utility>

#include "game/ui/ButtonExtension.h"
#include "game/ui/UiSound.h"

namespace game {

NoChestsPopup::NoChestsPopup(std::vector<engine::Button*> closeButtons, engine::Button* goToStorageButtons)
    : _closeButtons(std::move(closeButtons)), _goToStorageButtons(goToStorageButtons) {}

void NoChestsPopup::Init(std::function<void()> goToStorage) {
  _goToStorage = std::move(goToStorage);
  ButtonExtension::SetListener(_goToStorageButtons, [this] { GoToStorage(); });
  for (engine::Button* button : _closeButtons) ButtonExtension::SetListener(button, [this] { ClosePopup(); });
}

// An empty action is allowed: the button then only plays its cue and closes the popup.
void NoChestsPopup::GoToStorage() {
  PlayUiSound(SoundPlacementType::PlayButton);
  if (_goToStorage) _goToStorage();
  ClosePopup();
}

}  // namespace game
