// The look every popup shares: a rounded night-blue panel with an icon, a gold title, body text
// and a close "X" in its top-right corner, plus the gold primary button and the quiet secondary
// button placed by each popup's own view. A popup enters with a short scale and fade.
#pragma once

#include <string>

#include "engine/scene/Math.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct PopupFrameLook {
  const char* name = "Popup";  // the root node's name (the popup component's)
  engine::Vec2 panelSize{880.0f, 860.0f};
  std::string title;
  std::string body;
  std::string iconSprite;      // relative to the content folder; empty: no icon
  bool closeButton = true;
  // Popups shown outside the popup layer bring their own dimming backdrop, which takes every tap.
  bool ownBackdrop = false;
};

struct PopupFrame {
  engine::Node* root = nullptr;   // stretched over the parent
  engine::Node* backdrop = nullptr;
  engine::Node* panel = nullptr;
  engine::CanvasGroup* panelGroup = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* title = nullptr;
  engine::Text* body = nullptr;
  engine::Button* closeButton = nullptr;  // "CloseButton"
};

inline constexpr double kPopupAppearSeconds = 0.22;
inline constexpr float kPopupButtonWidth = 600.0f;

PopupFrame BuildPopupFrame(engine::Node& parent, const PopupFrameLook& look);
// The y of a popup button's centre, `row` rows up from the panel's bottom edge (row 0 lowest).
float PopupButtonRowY(const PopupFrame& frame, int row = 0);
// The gold call to action, with a dark caption.
engine::Button* AddPrimaryButton(engine::Node& panel, const char* name, const std::string& caption,
                                 engine::Vec2 position, float width = kPopupButtonWidth);
// A quiet button on the panel (lavender caption on a raised card).
engine::Button* AddSecondaryButton(engine::Node& panel, const char* name, const std::string& caption,
                                   engine::Vec2 position, float width = kPopupButtonWidth);
// Scales the panel up from slightly smaller with a little overshoot while it fades in.
void PlayPopupAppear(const PopupFrame& frame);
// Shows or hides a button made by AddPrimaryButton or AddSecondaryButton together with its lip.
void SetCaptionButtonShown(engine::Button* button, bool shown);

}  // namespace game
