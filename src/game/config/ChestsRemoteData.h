// Document "chests_odds": per chest level (its RemoteDataChestId), how many pieces one opening
// yields and the weights of the piece rarities it can yield.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/config/OrderedMap.h"
#include "game/config/RemoteDocumentReader.h"

namespace game {

class Chest {
 public:
  int PiecesAmount() const { return _piecesAmount; }
  // Rarity → relative weight, in document order; rarities absent never come out of this chest.
  const OrderedMap<PieceRarity, int>& jpPieceRarities() const { return _jpPieceRarities; }
  // The rarities this chest may contain (the map's keys, in order).
  std::vector<PieceRarity> PossibleRarities() const { return _jpPieceRarities.Keys(); }

  // The most pieces one opening may yield: the reward screen shows them in one row of this many
  // slots, each flying on to the board from its own slot.
  static constexpr int kMostPiecesPerOpening = 5;

  // The largest usable pieces amount: the row's slots, or fewer where the largest part's board
  // (`largestBoard` positions) holds fewer, as more could never find a place.
  static int MostPiecesPerOpening(int largestBoard) {
    return largestBoard < kMostPiecesPerOpening ? largestBoard : kMostPiecesPerOpening;
  }
  // One opening must yield at least one piece and no more than MostPiecesPerOpening. The chest
  // opening uses the built-in chest of the id instead and the validator reports it.
  static bool IsUsablePiecesAmount(int piecesAmount, int largestBoard) {
    return piecesAmount >= 1 && piecesAmount <= MostPiecesPerOpening(largestBoard);
  }

 private:
  friend class ChestsRemoteData;
  int _piecesAmount = 0;
  OrderedMap<PieceRarity, int> _jpPieceRarities;
};

class ChestsRemoteData {
 public:
  // Chest identifier → chest, in document order.
  const OrderedMap<std::string, Chest>& Chests() const { return _chests; }

  static std::optional<ChestsRemoteData> Parse(const RemoteJson& document, std::string& error);

 private:
  OrderedMap<std::string, Chest> _chests;
};

}  // namespace game
