// Where a tutorial step points or opens its highlight: a finder that looks the target up in the
// game window when the step is shown (the canvas rectangle of a spin button, a grid cell, a tab,
// the centred chest, ...), and nothing when the target is not on screen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Math.h"
#include "game/ui/PanelTabConnector.h"

namespace game {

using TutorialTarget = std::function<std::optional<engine::Rect>()>;

namespace tutorial_targets {

// The storage panel's spin button.
TutorialTarget SpinButton();
// The storage grid's cell of that index (0..24).
TutorialTarget GridCell(int index);
// The tab button of that panel.
TutorialTarget Tab(PanelType panel);
// The chest centred in the puzzle panel's chest queue.
TutorialTarget CentredChest();
// The tray of the reward screen where an opened chest's pieces wait.
TutorialTarget RewardPieces();
// The coin counter of the top bar.
TutorialTarget CoinCounter();
// The rectangle of a node of the overlay itself (a highlight circle placed at run time).
TutorialTarget NodeRect(const engine::Node* node);

// The canvas bounds of every target found (nothing when none is).
std::optional<engine::Rect> UnionOf(const std::vector<TutorialTarget>& targets);

}  // namespace tutorial_targets
}  // namespace game
