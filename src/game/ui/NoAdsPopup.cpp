/*
 * Gives every button handed to the constructor a listener that closes the popup; they are wired
 * only by Init().
 */
#include "game/ui/NoAdsPopup.h"

#include <utility>

#include "game/ui/ButtonExtension.h"

namespace game {

NoAdsPopup::NoAdsPopup(std::vector<engine::Button*> closeButtons) : closeButtons(std::move(closeButtons)) {}

void NoAdsPopup::Init() {
  for (engine::Button* button : closeButtons) ButtonExtension::SetListener(button, [this] { ClosePopup(); });
}

}  // namespace game
