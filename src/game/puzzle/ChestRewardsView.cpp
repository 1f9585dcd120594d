/*
 * Builds the reward screen's nodes and hands them, with the row's measurements, to the component
 * that animates them. The tray and slots start hidden, and the flying pieces are not made here:
 * the view only carries a function that makes one, called later once the catalogue's template is
 * known.
 */
#include "game/puzzle/ChestRewardsView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "game/config/ChestsRemoteData.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceView.h"
#include "game/ui/Theme.h"
#include "game/ui/ViewParts.h"

namespace game {

namespace {

using engine::Vec2;

// One slot for each piece the largest chest an opening may yield; a chest of three uses the middle
// of the row.
constexpr int kSlotCount = Chest::kMostPiecesPerOpening;
constexpr float kSlotSize = 210.0f;
constexpr float kSlotSpacing = 260.0f;
constexpr float kRowWidth = 1000.0f;
constexpr float kTrayPadding = 40.0f;
constexpr float kTrayHeight = 290.0f;
// The piece art fills about 70 % of its square; the nipples reach beyond the slot.
constexpr float kPieceSize = 270.0f;
constexpr float kRowY = 40.0f;

engine::Node* BuildSlot(engine::Node& row, int index) {
  // Centres the full row around 0: the first and last slots lie equally far from the middle. A
  // display overwrites these positions for the number of slots it shows.
  engine::Node* slot = view::AddNode(row, "PiecesPlaces", {kSlotSize, kSlotSize},
                                     {(static_cast<float>(index) - (kSlotCount - 1) * 0.5f) * kSlotSpacing, 0.0f});
  engine::Image* well = view::AddBox(*slot, "Well", {kSlotSize, kSlotSize}, {}, theme::kPanelRaised, theme::kPanelRadius);
  well->outlineColor = engine::Color::FromHex(theme::kPanelEdge);
  well->outlineWidth = 3.0f;
  // Stays hidden until a display needs this slot.
  slot->SetActive(false);
  return slot;
}

}  // namespace

ChestRewards* BuildChestRewards(engine::Node& parent, engine::Node* startPiecesPosition) {
  engine::Node* node = view::AddStretched(parent, "ChestRewards");
  ChestRewards::View view;
  view.piecesPlacesRoot = view::AddNode(*node, "PiecesPlacesRoot", {kRowWidth, kTrayHeight}, {0.0f, kRowY});
  engine::Image* tray = view::AddBox(*view.piecesPlacesRoot, "Tray", {kRowWidth, kTrayHeight}, {}, theme::kNightDeep,
                                     theme::kPanelRadius, 0.9f);
  tray->outlineColor = engine::Color::FromHex(theme::kGold, 0.6f);
  tray->outlineWidth = 3.0f;
  // Makes the tray follow its parent, whose width is changed for each chest to hug the shown
  // slots.
  tray->GetNode()->Transform().Stretch();
  view.piecesPlacesRoot->SetActive(false);
  // Added from left to right, since the index in this list is also the piece's index.
  for (int i = 0; i < kSlotCount; ++i) view.piecesPlaces.push_back(BuildSlot(*view.piecesPlacesRoot, i));
  view.pieceTemplate = [](engine::Node& pieces, const PieceTemplate& pieceTemplate) {
    Piece* piece = BuildPiece(pieces, pieceTemplate);
    // Replaces the size from the shared piece builder. At 270, art filling 70 % is about 189 wide
    // and sits inside the 210 slot.
    piece->GetNode()->Transform().sizeDelta = {kPieceSize, kPieceSize};
    return piece;
  };
  view.startPiecesPosition = startPiecesPosition;
  view.slotSpacing = kSlotSpacing;
  view.rowWidth = kRowWidth;
  view.rowPadding = kTrayPadding;
  return node->AddComponent<ChestRewards>(std::move(view));
}

}  // namespace game
