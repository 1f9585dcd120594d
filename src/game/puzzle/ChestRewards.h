// The reward screen over the puzzle board: the pieces of an opened chest fly out of it into a row
// of slots, sparkle, and then each lands on its board position, where the covering piece goes, or,
// when it found no free position of its rarity, turns into coins for the counter. The board, the
// grid and the save already hold the result; this replays it.
//
// The coins of such surplus pieces are paid by PaySurplusPieces when the chest opens (so the save
// holds them at once, also if the game stops mid-animation); the display then only flies them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/PieceTypes.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class IPieceData;
class JigsawPuzzlePanel;
class Piece;
class PieceTemplate;

class ChestRewards final : public engine::Component {
 public:
  static constexpr double kFlyOutSeconds = 1.0;
  static constexpr double kFlyOutScaleSeconds = 0.4;
  static constexpr std::int64_t kShineMillis = 800;
  static constexpr double kBoardFlightSeconds = 0.5;
  // A landed (or cashed) piece shrinks away while its burst plays.
  static constexpr double kVanishSeconds = 0.15;

  struct View {
    engine::Node* piecesPlacesRoot = nullptr;
    std::vector<engine::Node*> piecesPlaces;  // row order
    // Makes one flying piece from the catalogue's piece template (the pieces are made once, by
    // CreatePieces, one per slot).
    std::function<Piece*(engine::Node& parent, const PieceTemplate& pieceTemplate)> pieceTemplate;
    engine::Node* startPiecesPosition = nullptr;
    float slotSpacing = 240.0f;  // centre to centre in the row, narrowed to fit rowWidth
    float rowWidth = 1000.0f;    // the widest the row (and its tray) may grow
    float rowPadding = 40.0f;    // between the tray's ends and the outer slots
  };

  // Raised when a reward display starts (the tutorial follows it).
  static inline engine::CallbackList<> OnOpeningChestStart;

  explicit ChestRewards(View view) : view_(std::move(view)) {}

  // Makes the flying pieces, one per slot, the first time (later calls keep them).
  void CreatePieces(const PieceTemplate* pieceTemplate);
  void SetJigsawPuzzlePanel(JigsawPuzzlePanel* jigsawPuzzlePanel) { _jigsawPuzzlePanel = jigsawPuzzlePanel; }
  // Holds the pieces in their slots (shining) before they move on, while set.
  void SetWaitWithGiveRewardAnimation(bool shouldWait) { _waitBeforeMoveRewardToGrid = shouldWait; }
  bool IsWaitingWithGiveReward() const { return _waitBeforeMoveRewardToGrid; }

  // Pays the coins of the pieces that found no board position, right after the opening, and keeps
  // them for the display of this chest. Returns the coins paid.
  int PaySurplusPieces(const std::vector<ChestGridPiece>& rewardPieces, const std::string& chestId);
  // Replays an opened chest; completes when every piece has landed or turned into coins.
  engine::Task<> ShowRewards(std::vector<ChestGridPiece> rewardPieces, std::string chestId);

  const View& GetView() const { return view_; }
  // The flying pieces by slot (empty before CreatePieces).
  const std::vector<Piece*>& Pieces() const { return _pieces; }
  int RewardFromChestId() const { return rewardFromChestId; }
  // How many pieces the current (or last) display shows in its slots.
  std::size_t ShownPieces() const { return shownPieces_; }
  // A surplus piece's coins by rarity, from the remote configuration.
  static int CoinsForRarity(PieceRarity rarity);

 private:
  struct Payment {
    std::string chestId;
    std::string transactionId;
    std::vector<int> slotCoins;  // 0 for a piece that lands on the board
  };

  static bool IsSurplus(const ChestGridPiece& piece);
  std::string NextTransactionId();
  void Prepare();
  void LayoutSlots(std::size_t count);
  // Where the pieces start: the opened chest.
  engine::Vec2 ChestPosition() const;
  engine::Task<> FlyOut(const std::vector<ChestGridPiece>& rewards);
  engine::Task<> MovePieceToSlot(std::size_t slot);
  engine::Task<> Deliver(const std::vector<ChestGridPiece>& rewards, const std::string& chestId);
  engine::Task<> FlyToBoard(std::size_t slot, int boardPosition);
  const IPieceData* FindShape(const std::string& id) const;
  void Vanish(std::size_t slot);

  View view_;
  std::vector<Piece*> _pieces;
  JigsawPuzzlePanel* _jigsawPuzzlePanel = nullptr;
  bool _waitBeforeMoveRewardToGrid = false;
  int rewardFromChestId = 0;
  std::size_t shownPieces_ = 0;
  std::deque<Payment> paid_;
};

}  // namespace game
