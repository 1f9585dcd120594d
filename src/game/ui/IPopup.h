// The contract of every popup shown through the popup manager, and the typed helpers around
// popup templates. A template is a factory that builds a fresh popup under a parent node (the
// popup layer) and returns it; the popup destroys its own node when it closes.
#pragma once

#include <functional>

#include "game/core/Event.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Node;
}

namespace game {

class IPopup {
 public:
  virtual ~IPopup() = default;
  // Raised by ClosePopup after the popup's node is destroyed (sender: the popup, empty arguments).
  virtual Event& OnClosePopup() = 0;
  // Destroys the popup's own node, then raises OnClosePopup. A second call does nothing.
  virtual void ClosePopup() = 0;
  // Whether Esc closes the popup as its close button would; false for a popup the player can
  // only leave another way.
  virtual bool ClosesOnEscape() const { return true; }
};

// A template of a known popup type.
template <class T>
using PopupFactory = std::function<T*(engine::Node& parent)>;

// Builds a copy of `popupTemplate` under `parent` as the requested type; nullptr (the copy is
// still made and stays) when it is of another type.
template <class T>
T* CreatePopup(const PopupTemplate& popupTemplate, engine::Node& parent) {
  return popupTemplate ? dynamic_cast<T*>(popupTemplate(parent)) : nullptr;
}

// IPopupManager::ShowPopup with the popup handed back as its own type (nullptr when it is not).
template <class T>
T* ShowPopup(IPopupManager& popupManager, const PopupFactory<T>& popupTemplate, bool showTabsAboveBlend,
             bool blendLetClosePopup, bool showClouds) {
  return dynamic_cast<T*>(
      popupManager.ShowPopup(PopupTemplate(popupTemplate), showTabsAboveBlend, blendLetClosePopup, showClouds));
}

}  // namespace game
