// The popup layer's look: the dimming backdrop "BlockBlend" with the full-screen
// "BackgroundCloseButton" on it, a "CloudLayer" where the game window may hang its clouds (above
// the dimming, below the popups), the "AboveBlendTabPlacement" that keeps the tab bar usable above
// the backdrop, and the "PopupParent" the popups are made under, in this draw order.
#pragma once

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

struct PopupManagerView {
  engine::Node* root = nullptr;
  engine::Node* blockBlend = nullptr;
  engine::Image* blockBlendImage = nullptr;
  engine::Button* backgroundCloseButton = nullptr;
  engine::Node* cloudLayer = nullptr;
  engine::Node* aboveBlendTabPlacement = nullptr;
  engine::Node* popupParent = nullptr;
};

// Lays the popup layer out on `layer` (which it stretches over the whole canvas). The backdrop
// starts hidden.
PopupManagerView BuildPopupLayerView(engine::Node& layer);
// The backdrop's entrance: a short fade up to its dimming alpha.
void PlayBackdropAppear(const PopupManagerView& view);

}  // namespace game
