// The records read from remote documents, by key and by the document's exact text, for a process
// that boots many games on the same documents (the simulator): each document is parsed once and
// every later game takes a copy of its record. Only documents that read into a record are kept, so
// a document that does not is reported by every game that meets it (what the reading of a kept one
// logs is said once). Not shared between threads.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "game/config/ConfigKeys.h"

namespace game {

class RemoteRecordCache {
 public:
  // The record read earlier from exactly this text under `key`; nothing when there is none.
  template <typename Record>
  std::optional<Record> Find(ConfigKeys key, const std::string& text) const {
    const auto found = records_.find(key);
    if (found == records_.end() || found->second.text != text) return std::nullopt;
    if (const Record* record = std::any_cast<Record>(&found->second.record)) return *record;
    return std::nullopt;
  }

  template <typename Record>
  void Keep(ConfigKeys key, const std::string& text, const Record& record) {
    records_[key] = {text, record};
  }

 private:
  struct Entry {
    std::string text;
    std::any record;
  };
  std::map<ConfigKeys, Entry> records_;
};

}  // namespace game
