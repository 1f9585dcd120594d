// Arguments of the mission manager's events. The sender of each event is the manager.
#pragma once

#include <utility>
#include <vector>

#include "game/core/Event.h"
#include "game/core/PieceTypes.h"

namespace game {

// OnNewMission: the rarity the current picture part needs first.
struct OnNewMissionEventArgs final : EventArgs {
  explicit OnNewMissionEventArgs(::game::PieceRarity pieceRarity) : PieceRarity(pieceRarity) {}
  const ::game::PieceRarity PieceRarity;
};

// OnUpdateHighlightElements: every rarity the current part still needs, in board order.
struct OnUpdateHighlightElementsEventArgs final : EventArgs {
  explicit OnUpdateHighlightElementsEventArgs(std::vector<PieceRarity> piecesRarities)
      : PiecesRarities(std::move(piecesRarities)) {}
  const std::vector<PieceRarity> PiecesRarities;
};

// OnMissionReady: whether a chest on an open cell can give a rarity the current part needs.
struct OnMissionReadyEventArgs final : EventArgs {
  explicit OnMissionReadyEventArgs(bool missionReady) : MissionReady(missionReady) {}
  const bool MissionReady;
};

}  // namespace game
