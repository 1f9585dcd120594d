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

  // One opening must yield at least one piece, and no more than the largest part's board holds
  // (`largestBoard` positions): more could never find a place and only costs time and memory.
  // The chest opening uses the built-in chest of the id instead and the validator reports it.
  static bool IsUsablePiecesAmount(int piecesAmount, int largestBoard) {
    return piecesAmount >= 1 && piecesAmount <= largestBoard;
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
