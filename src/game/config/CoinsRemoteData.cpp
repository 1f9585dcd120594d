/*
 * Reads the level-to-coins map, and reports an unreadable one as an error rather than as an empty
 * map.
 */
#include "game/config/CoinsRemoteData.h"

namespace game {

std::optional<CoinsRemoteData> CoinsRemoteData::Parse(const RemoteJson& document, std::string& error) {
  RemoteDocumentReader reader;
  CoinsRemoteData data;
  if (reader.RequireObject(document, "the document")) {
    data._coinsValue = reader.StringToIntMap(document, "CoinsValue");
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
