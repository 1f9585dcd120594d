/*
 * Reads the picture-to-basic chest map through a RemoteDocumentReader, which collects any failure;
 * Parse then returns nullopt with the reader's message in error, leaving error untouched on
 * success.
 */
#include "game/config/StorageTransferChestData.h"

namespace game {

std::optional<StorageTransferChestData> StorageTransferChestData::Parse(const RemoteJson& document,
                                                                        std::string& error) {
  RemoteDocumentReader reader;
  StorageTransferChestData data;
  if (reader.RequireObject(document, "the document")) {
    data._pictureIdToBasicId = reader.StringToStringMap(document, "PictureIdToBasicId");
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return data;
}

}  // namespace game
