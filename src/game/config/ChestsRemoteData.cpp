/*
 * Builds the chest map entry by entry and gives up the whole document if one chest cannot be read.
 */
#include "game/config/ChestsRemoteData.h"

namespace game {

std::optional<ChestsRemoteData> ChestsRemoteData::Parse(const RemoteJson& document, std::string& error) {
  RemoteDocumentReader reader;
  ChestsRemoteData data;
  if (reader.RequireObject(document, "the document")) {
    if (const RemoteJson* chests = reader.Object(document, "Chests")) {
      for (auto it = chests->begin(); it != chests->end() && !reader.Failed(); ++it) {
        if (!reader.RequireObject(it.value(), "chest '" + it.key() + "'")) break;
        Chest chest;
        chest._piecesAmount = reader.Int(it.value(), "PiecesAmount");
        chest._jpPieceRarities = reader.RarityToIntMap(it.value(), "jpPieceRarities");
        // A chest whose fields failed is still added, but the loop then ends and the check below
        // discards the map.
        data._chests.Add(it.key(), std::move(chest));
      }
    }
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
