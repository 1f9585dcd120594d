/*
 * Supplies the rectangles that tutorial steps point at. Each factory returns a closure that walks
 * from the game window down to its element when called, so a target can be made before the element
 * exists. If a link on the way is null, or the node is inactive, the closure returns no rectangle.
 * UnionOf merges several such results into one.
 */
#include "game/tutorial/TutorialTarget.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestQueueElement.h"
#include "game/puzzle/ChestRewards.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SpinButton.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StoragePanel.h"
#include "game/shell/GameWindow.h"
#include "game/ui/TabButton.h"
#include "game/shell/TopBar.h"

namespace game::tutorial_targets {
namespace {

std::optional<engine::Rect> RectOf(const engine::Node* node) {
  if (!node || !node->ActiveInHierarchy() || node->IsDestroyed()) return std::nullopt;
  return node->Transform().WorldRect();
}

std::optional<engine::Rect> RectOf(const engine::Component* component) {
  return component ? RectOf(component->GetNode()) : std::nullopt;
}

// The first node of that name below `node`, in tree order.
const engine::Node* FindBelow(const engine::Node* node, std::string_view name) {
  if (!node) return nullptr;
  // Depth first: a match deep under the first child wins over a direct second child. `node` itself
  // is not tested.
  for (const engine::Node* child : node->Children()) {
    if (child->Name() == name) return child;
    if (const engine::Node* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

const GameWindow::References* Window() {
  GameWindow* window = GameWindow::Instance();
  return window ? &window->GetReferences() : nullptr;
}

}  // namespace

TutorialTarget SpinButton() {
  return [] {
    const GameWindow::References* refs = Window();
    const StoragePanel* storage = refs ? refs->storagePanel : nullptr;
    const SlotPanel* slots = storage ? storage->GetView().slotPanel : nullptr;
    return RectOf(slots ? slots->GetView().spinButton : nullptr);
  };
}

TutorialTarget GridCell(int index) {
  return [index] {
    const GameWindow::References* refs = Window();
    return RectOf(refs && refs->storagePanel ? refs->storagePanel->Cell(index) : nullptr);
  };
}

TutorialTarget Tab(PanelType panel) {
  return [panel] {
    const GameWindow::References* refs = Window();
    // The type is spelled out because all returns of the lambda must deduce the same one; a bare
    // std::nullopt here would not compile.
    if (!refs) return std::optional<engine::Rect>{};
    // The first tab of that type decides, even when its button is hidden and yields nothing.
    for (const PanelTabConnector& tab : refs->tabs)
      if (tab.PanelType() == panel) return RectOf(tab.TabButton());
    return std::optional<engine::Rect>{};
  };
}

TutorialTarget CentredChest() {
  return [] {
    const GameWindow::References* refs = Window();
    const JigsawPuzzlePanel* puzzle = refs ? refs->jigsawPuzzlePanel : nullptr;
    const ChestQueue* queue = puzzle ? puzzle->GetReferences().chestQueue : nullptr;
    // The selection is read at call time, so the target changes when another chest becomes
    // selected.
    return RectOf(queue ? queue->SelectedItem() : nullptr);
  };
}

TutorialTarget RewardPieces() {
  return [] {
    const GameWindow::References* refs = Window();
    const JigsawPuzzlePanel* puzzle = refs ? refs->jigsawPuzzlePanel : nullptr;
    const ChestQueue* queue = puzzle ? puzzle->GetReferences().chestQueue : nullptr;
    const ChestRewards* rewards = queue ? queue->GetChestRewards() : nullptr;
    // Found by node name: renaming that node makes this target report nothing.
    return RectOf(rewards ? FindBelow(rewards->GetNode(), "PiecesPlacesRoot") : nullptr);
  };
}

TutorialTarget CoinCounter() {
  return [] {
    const GameWindow::References* refs = Window();
    return RectOf(refs && refs->topBar ? FindBelow(refs->topBar->GetNode(), "CoinPill") : nullptr);
  };
}

TutorialTarget NodeRect(const engine::Node* node) {
  // Only the pointer is held, so the node must outlive the target.
  return [node] { return RectOf(node ? node : nullptr); };
}

std::optional<engine::Rect> UnionOf(const std::vector<TutorialTarget>& targets) {
  std::optional<engine::Rect> bounds;
  for (const TutorialTarget& target : targets) {
    const std::optional<engine::Rect> found = target ? target() : std::nullopt;
    if (!found) continue;
    // The first find starts the bounds; starting from a zero rectangle would pull the origin in.
    if (!bounds) {
      bounds = found;
      continue;
    }
    // For example {10, 10, 20, 20} and {50, 0, 10, 15} give lo (10, 0) and hi (60, 30), so the
    // bounds become {10, 0, 50, 30}.
    const engine::Vec2 lo{std::min(bounds->x, found->x), std::min(bounds->y, found->y)};
    const engine::Vec2 hi{std::max(bounds->Max().x, found->Max().x), std::max(bounds->Max().y, found->Max().y)};
    bounds = engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  return bounds;
}

}  // namespace game::tutorial_targets
