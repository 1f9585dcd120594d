/*
 * Reads a JSON array into a list, all or nothing: one entry that is not an object, or has a member
 * of the wrong type, rejects the whole list.
 */
#include "game/config/SelfExclusionData.h"

namespace game {

std::optional<std::vector<SelfExclusionData>> SelfExclusionData::ParseList(const RemoteJson& document,
                                                                           std::string& error) {
  if (!document.is_array()) {
    error = std::string("the document is ") + document.type_name() + ", not an array";
    return std::nullopt;
  }
  RemoteDocumentReader reader;
  std::vector<SelfExclusionData> list;
  // The result can be ignored because the loop condition tests Failed before the first entry.
  reader.RequireAtMost(document, kMaxSelfExclusionEntries, "the list");
  for (std::size_t i = 0; i < document.size() && !reader.Failed(); ++i) {
    const RemoteJson& entry = document[i];
    // The index in the message counts from 0, so the third entry is "entry 2".
    if (!reader.RequireObject(entry, "entry " + std::to_string(i))) break;
    SelfExclusionData data;
    data._deviceId = reader.String(entry, "DeviceId");
    data._startDate = reader.String(entry, "StartDate");
    data._durationInDays = reader.Int(entry, "DurationInDays");
    list.push_back(std::move(data));
  }
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  // An empty array gives an empty list, which is a valid result and not a failure.
  return list;
}

}  // namespace game
