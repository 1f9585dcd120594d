/*
 * Hands a tab its action and hides the matching panel; a null tab or panel is skipped.
 */
#include "game/ui/PanelTabConnector.h"

#include "engine/scene/Node.h"
#include "game/ui/TabButton.h"

namespace game {

void PanelTabConnector::Init(std::function<void()> buttonAction) const {
  if (_tabButton) _tabButton->Init(std::move(buttonAction));
  if (_panel) _panel->SetActive(false);
}

}  // namespace game
