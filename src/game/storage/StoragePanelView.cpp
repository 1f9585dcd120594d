/*
 * Assembles the node tree of the storage tab and hands it to the panel as one View. The slot
 * machine is anchored to the top edge and the board to the bottom edge, so on a taller screen the
 * space between them grows. The board holds equally sized layers for cells, clouds, items and
 * merge effects, and the slot carries the end point and the particles of the new-level reaction.
 * Nothing is loaded or subscribed here; that waits for the panel's Init and Load.
 */
#include "game/storage/StoragePanelView.h"

#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/tween/Factories.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SlotPanelView.h"
#include "game/storage/ItemPopupView.h"
#include "game/storage/NewLevelUpElement.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StorageGridItemView.h"
#include "game/storage/StoragePanel.h"
#include "game/ui/CloudView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

// Layout on the 1080 x 1920 canvas: the slot machine hangs from the top, the board stands on the
// tab bar.
constexpr int kColumns = 5;
constexpr int kRows = 5;
constexpr float kCellSize = 158.0f;
// The step from one cell centre to the next. With cells of 158 it leaves gaps of 10, and five
// steps make a layer of 840, which leaves 16 on each side inside the 872 board.
constexpr float kCellPitch = 168.0f;
constexpr Vec2 kBoardSize{872.0f, 872.0f};
// Half the board is 436, so its lower edge stands 8 above the bottom of the tab.
constexpr float kBoardCentreFromBottom = 444.0f;
constexpr float kSlotPanelCentreFromTop = 228.0f;
constexpr Vec2 kNewLevelSize{170.0f, 170.0f};
constexpr double kSlotReactionSeconds = 0.5;

const char* kBoardSprite = "art/storage/board_frame.svg";
const char* kCellSprite = "art/storage/cell.svg";
const char* kSparkle = "art/storage/sparkle.svg";

// The layers share one size, 5 x 168 = 840 each way, so that a cell's place means the same in each
// of them.
engine::Node* AddLayer(engine::Node& board, const char* name) {
  return view::AddNode(board, name, {kCellPitch * kColumns, kCellPitch * kRows});
}

// Cells are numbered row by row from the top left, and positions count from the layer's centre
// with y upwards. Index 0 lands at (-336, 336), index 7 (row 1, column 2) at (0, 168) and index 24
// at (336, -336).
StorageGridCell* BuildCell(engine::Node& cells, int index) {
  const int row = index / kColumns;
  const int column = index % kColumns;
  const Vec2 position{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCellPitch,
                      ((kRows - 1) * 0.5f - static_cast<float>(row)) * kCellPitch};
  engine::Node* node = view::AddNode(cells, "StorageGridCell", {kCellSize, kCellSize}, position);
  auto* background = node->AddComponent<engine::Image>(kCellSprite);
  auto* tap = node->AddComponent<engine::Button>();
  tap->pressedFeedback = false;
  return node->AddComponent<StorageGridCell>(tap, background,
                                             [](engine::Node& parent) { return BuildCloud(parent); });
}

// The slot machine answers a new item level: a pop of its frame and a shower of stars.
void SlotReaction(engine::Node* frame, std::function<void()> onComplete) {
  // The callback is appended behind the punch, so it runs after the half second of the pop and not
  // together with it.
  auto sequence = engine::tween::NewSequence();
  sequence->Append(engine::tween::PunchScale(frame, {0.06f, 0.06f}, kSlotReactionSeconds, 6, 0.7f));
  sequence->AppendCallback(std::move(onComplete));
  sequence->SetTarget(frame);
}

}  // namespace

StoragePanel* BuildStoragePanel(engine::Node& parent) {
  engine::Node* root = view::AddStretched(parent, "StoragePanel");
  StoragePanel::View view;

  view.slotPanel = BuildSlotPanel(*root, {});
  engine::Node* slot = view.slotPanel->GetNode();
  slot->Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  slot->Transform().anchoredPosition = {0.0f, -kSlotPanelCentreFromTop};

  engine::Node* board = view::AddNode(*root, "Board", kBoardSize);
  board->Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  board->Transform().anchoredPosition = {0.0f, kBoardCentreFromBottom};
  view::AddSprite(*board, "Frame", kBoardSprite, kBoardSize);
  engine::Node* cells = AddLayer(*board, "GridCells");
  // Pushed in index order, which the panel relies on when it uses a model index to pick a cell.
  for (int i = 0; i < kColumns * kRows; ++i) view.gridCells.push_back(BuildCell(*cells, i));
  view.cloudsParent = AddLayer(*board, "Clouds");
  view.itemParent = AddLayer(*board, "ItemParent");
  view.mergeEffectsObject = AddLayer(*board, "MergeEffects");
  view.storageGridItemTemplate = [](engine::Node& itemParent) {
    return BuildStorageGridItem(itemParent, {kCellSize, kCellSize});
  };

  // The end point and the star burst below share the offset (0, 76) on the slot, so the stars come
  // out where the flying item arrives. As children of the slot, both follow it.
  engine::Node* target = view::AddNode(*slot, "EndNewItemTierPositionAnimation", {10.0f, 10.0f}, {0.0f, 76.0f});
  view.endNewItemTierPositionAnimation = target;
  engine::Node* reactionNode = view::AddNode(*slot, "AnimationSlotReactionParticles", {10.0f, 10.0f}, {0.0f, 76.0f});
  auto* reaction = reactionNode->AddComponent<engine::ParticleEmitter>();
  reaction->sprite = kSparkle;
  reaction->color = engine::Color::FromHex(theme::kGold);
  reaction->lifetime = {0.5f, 1.0f};
  reaction->speed = {200.0f, 520.0f};
  reaction->startSize = 38.0f;
  reaction->endSize = 6.0f;
  view.animationSlotReactionParticles = reaction;
  // Looked up by name, so the slot panel's tree has to keep a node called "Frame" for the reaction
  // to animate.
  engine::Node* frame = slot->Find("Frame");
  view.animationSlotReactionAnimation = [frame](std::function<void()> onComplete) {
    SlotReaction(frame, std::move(onComplete));
  };

  engine::Node* flying = view::AddNode(*root, "NewLevelUpElement", kNewLevelSize);
  NewLevelUpElement::View flyingView;
  flyingView.image = view::AddSprite(*flying, "Image", "", kNewLevelSize);
  // A factory, not a finished emitter: the tail is made under whichever element the caller passes
  // in.
  flyingView.tailParticle = [](engine::Node& element) {
    engine::Node* node = view::AddNode(element, "TailParticle", {10.0f, 10.0f});
    auto* tail = node->AddComponent<engine::ParticleEmitter>();
    tail->sprite = kSparkle;
    tail->color = engine::Color::FromHex(theme::kGold);
    tail->rate = 80.0f;
    tail->lifetime = {0.3f, 0.6f};
    tail->speed = {20.0f, 80.0f};
    tail->startSize = 36.0f;
    tail->endSize = 4.0f;
    // Particles simulated in world space stay where they were emitted while the element flies on,
    // and that is what draws the trail.
    tail->space = engine::SimulationSpace::World;
    return tail;
  };
  view.newLevelUpElement = flying->AddComponent<NewLevelUpElement>(std::move(flyingView));
  // Hidden until a new level is unlocked; the panel passes in the sprite and both ends of the
  // flight then.
  flying->SetActive(false);

  view.coinsPopup = CoinItemPopupTemplate();
  view.chestsPopup = ChestsItemPopupTemplate();
  // The view is moved into the component, so every field has to be filled in before this line.
  return root->AddComponent<StoragePanel>(std::move(view));
}

}  // namespace game
