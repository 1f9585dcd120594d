/*
 * Shows tutorial messages and waits for a click on each one's continue button. A step returns its
 * node from ShowOnCreate, or leaves that null and returns it from ShowOnProgress. The node travels
 * in _shown from CreateStep to ProgressStep, and FinishStep resets the overlay.
 */
#include "game/tutorial/BasicTutorialMessageSteps.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "game/puzzle/ChestRewards.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/tutorial/TutorialUi.h"
#include "game/shell/GameWindow.h"

namespace game {
namespace {

// The board's first covering piece of the lowest rarity; without one, the board's centre.
engine::Vec2 FirstCommonPiecePosition() {
  GameWindow* window = GameWindow::Instance();
  JigsawPuzzlePanel* panel = window ? window->GetJigsawPuzzlePanel() : nullptr;
  if (!panel) {
    engine::Log::Warning("[TutorialManager] No puzzle board to point at; the circle stays where it is");
    return {};
  }
  if (std::optional<engine::Vec2> piece = panel->GetPuzzleWIthRarity(PieceRarity::RARITY_1)) return *piece;
  engine::Log::Info("[TutorialManager] No common covering piece is left; the circle goes to the board's centre");
  GridSpawner* board = panel->GetReferences().gridSpawner;
  // The panel's own centre stands in when the grid or its node is absent.
  if (board && board->GetNode()) return board->GetNode()->Transform().WorldCenter();
  return panel->GetNode() ? panel->GetNode()->Transform().WorldCenter() : engine::Vec2{};
}

}  // namespace

// ---- shared message flow ------------------------------------------------------------------------
engine::Task<> AMessageTutorialStep::CreateStep(engine::CancellationToken) {
  _shown = ShowOnCreate();
  return engine::CompletedTask();
}

engine::Task<> AMessageTutorialStep::ProgressStep(engine::CancellationToken ct) {
  // The second hook runs only for steps such as 8_1 and 8_2, whose CreateStep showed nothing.
  if (!_shown) _shown = ShowOnProgress();
  engine::Node* shown = _shown;
  // Cleared before the wait, so that a later run cannot start with the old node.
  _shown = nullptr;
  return WaitForContinueClick(shown, ct);
}

engine::Task<> AMessageTutorialStep::FinishStep(engine::CancellationToken) {
  Ui().ResetSteps();
  return engine::CompletedTask();
}

// ---- the messages -------------------------------------------------------------------------------
engine::Node* BasicTutorialStep7_0::ShowOnCreate() { return Ui().TurnOnStep7_0(); }

engine::Node* BasicTutorialStep8_1::ShowOnProgress() { return Ui().TurnOnStep8_1(); }

engine::Node* BasicTutorialStep8_2::ShowOnProgress() {
  const engine::Vec2 position = FirstCommonPiecePosition();
  // The reset has to come first: after TurnOnStep8_2 it would take down the new message.
  Ui().ResetSteps();
  return Ui().TurnOnStep8_2(position);
}

engine::Node* BasicTutorialStep10_2::ShowOnCreate() {
  // Switched on before the message appears and off again in FinishStep; the two calls must stay
  // paired.
  if (ChestRewards* rewards = Ui().GetChestRewards()) rewards->SetWaitWithGiveRewardAnimation(true);
  return Ui().TurnOnStep10_2();
}

engine::Task<> BasicTutorialStep10_2::FinishStep(engine::CancellationToken ct) {
  if (ChestRewards* rewards = Ui().GetChestRewards()) rewards->SetWaitWithGiveRewardAnimation(false);
  return AMessageTutorialStep::FinishStep(ct);
}

}  // namespace game
