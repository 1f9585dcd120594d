// One entry of the game window's tab list: which panel it stands for, the panel's root node and
// the tab that selects it. Init wires the tab to its action and hides the panel.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

namespace game {

class TabButton;

enum class PanelType : std::int32_t { Puzzle = 0, Storage = 1, Collection = 2 };

class PanelTabConnector {
 public:
  PanelTabConnector(game::PanelType panelType, engine::Node* panel, game::TabButton* tabButton)
      : _panelType(panelType), _panel(panel), _tabButton(tabButton) {}

  game::PanelType PanelType() const { return _panelType; }
  engine::Node* Panel() const { return _panel; }
  game::TabButton* TabButton() const { return _tabButton; }

  // TabButton.Init(buttonAction), then deactivates the panel.
  void Init(std::function<void()> buttonAction) const;

 private:
  game::PanelType _panelType;
  engine::Node* _panel;
  game::TabButton* _tabButton;
};

}  // namespace game
