/*
 * Builds a SlotItemRandomRemoteData from parsed JSON, with one RemoteDocumentReader doing the
 * field reads and holding any failure. Parse asks Failed() once at the end, so a bad field gives
 * nullopt and the reader's message instead of half-filled data.
 */
#include "game/config/SlotItemRandomRemoteData.h"

namespace game {

std::optional<SlotItemRandomRemoteData> SlotItemRandomRemoteData::Parse(const RemoteJson& document,
                                                                        std::string& error) {
  RemoteDocumentReader reader;
  SlotItemRandomRemoteData data;
  if (reader.RequireObject(document, "the document")) {
    data._pictureSignWeight = reader.Int(document, "PictureSignWeight");
    data._noPictureSignWeight = reader.Int(document, "NoPictureSignWeight");
    if (const RemoteJson* items = reader.Object(document, "SlotStorageItems")) {
      // The Failed() test stops after the first bad item; that item may already be added, but the
      // whole of data is then dropped.
      for (auto it = items->begin(); it != items->end() && !reader.Failed(); ++it) {
        if (!reader.RequireObject(it.value(), "slot item '" + it.key() + "'")) break;
        SlotStorageItemRemoteData item;
        item._storageItemId = reader.String(it.value(), "StorageItemId");
        item._level = reader.Int(it.value(), "Level");
        item._weight = reader.Int(it.value(), "Weight");
        data._slotStorageItems.Add(it.key(), std::move(item));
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
