/*
 * Reads typed members out of a JSON document while collecting at most one error. The scalar
 * readers pass a fresh error string to the engine's getters and hand it to Check; the container
 * readers test the type and size themselves. Both report through Fail, which keeps the first
 * message. No call throws for a bad member or stops the caller, so a Parse function reads
 * everything it needs and then asks Failed.
 */
#include "game/config/RemoteDocumentReader.h"

#include "engine/json/JsonMembers.h"

namespace game {
namespace {

// Maps only A to Z and leaves other bytes alone, so the result does not depend on the locale: 'Q'
// is 81 - 65 + 97 = 113, 'q'.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths are also what makes b[i] valid in the loop.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::optional<PieceRarity> ParseRarityName(std::string_view name) {
  // Counts on the rarities being numbered from 0 to kPieceRarityCount - 1 without gaps.
  for (int i = 0; i < kPieceRarityCount; ++i) {
    const auto rarity = static_cast<PieceRarity>(i);
    if (EqualsIgnoringCase(name, PieceRarityName(rarity))) return rarity;
  }
  return std::nullopt;
}

void RemoteDocumentReader::Fail(std::string message) {
  // Later problems are dropped, so the logged message names the one met first.
  if (failed_) return;
  failed_ = true;
  error_ = std::move(message);
}

// An empty string means the getter had nothing to report.
void RemoteDocumentReader::Check(const std::string& error) {
  if (!error.empty()) Fail(error);
}

// A value comes back even after a failure, so it must not be used before Failed has been checked.
int RemoteDocumentReader::Int(const RemoteJson& object, std::string_view name) {
  std::string error;
  const int value = engine::GetInt(object, name, 0, &error);
  Check(error);
  return value;
}

double RemoteDocumentReader::Double(const RemoteJson& object, std::string_view name) {
  std::string error;
  const double value = engine::GetDouble(object, name, 0.0, &error);
  Check(error);
  return value;
}

bool RemoteDocumentReader::Bool(const RemoteJson& object, std::string_view name) {
  std::string error;
  const bool value = engine::GetBool(object, name, false, &error);
  Check(error);
  return value;
}

std::string RemoteDocumentReader::String(const RemoteJson& object, std::string_view name) {
  std::string error;
  std::string value = engine::GetString(object, name, {}, &error);
  Check(error);
  return value;
}

const RemoteJson* RemoteDocumentReader::Object(const RemoteJson& object, std::string_view name) {
  const RemoteJson* member = engine::FindMember(object, name);
  // Callers get nullptr both here and after a failure; only Failed tells the two apart.
  if (!member || member->is_null()) return nullptr;
  if (!member->is_object()) {
    Fail("member '" + std::string(name) + "' is " + member->type_name() + ", not an object");
    return nullptr;
  }
  if (!RequireAtMost(*member, kMaxRemoteListLength, "member '" + std::string(name) + "'")) return nullptr;
  return member;
}

const RemoteJson* RemoteDocumentReader::Array(const RemoteJson& object, std::string_view name) {
  const RemoteJson* member = engine::FindMember(object, name);
  if (!member || member->is_null()) return nullptr;
  if (!member->is_array()) {
    Fail("member '" + std::string(name) + "' is " + member->type_name() + ", not an array");
    return nullptr;
  }
  if (!RequireAtMost(*member, kMaxRemoteListLength, "member '" + std::string(name) + "'")) return nullptr;
  return member;
}

bool RemoteDocumentReader::RequireAtMost(const RemoteJson& value, std::size_t limit, std::string_view what) {
  // The limit itself is allowed: with 1000, a list of 1000 entries passes and one of 1001 fails.
  if (value.size() <= limit) return true;
  Fail(std::string(what) + " has " + std::to_string(value.size()) + " entries, over the limit of " +
       std::to_string(limit));
  return false;
}

bool RemoteDocumentReader::RequireObject(const RemoteJson& value, std::string_view what) {
  if (value.is_object()) return true;
  Fail(std::string(what) + " is " + value.type_name() + ", not an object");
  return false;
}

OrderedMap<std::string, int> RemoteDocumentReader::StringToIntMap(const RemoteJson& object,
                                                                  std::string_view name) {
  OrderedMap<std::string, int> map;
  const RemoteJson* members = Object(object, name);
  if (!members) return map;
  // A value of the wrong type marks the reader but does not end the loop. OrderedMap::Add scans
  // the entries already present, so the length limit also bounds the work: 1000 distinct keys take
  // 499,500 key comparisons.
  for (auto it = members->begin(); it != members->end(); ++it) map.Add(it.key(), Int(*members, it.key()));
  return map;
}

OrderedMap<std::string, std::string> RemoteDocumentReader::StringToStringMap(
    const RemoteJson& object, std::string_view name) {
  OrderedMap<std::string, std::string> map;
  const RemoteJson* members = Object(object, name);
  if (!members) return map;
  for (auto it = members->begin(); it != members->end(); ++it)
    map.Add(it.key(), String(*members, it.key()));
  return map;
}

// Keys are matched without regard to case, so "RARITY_1" and "rarity_1" share one entry.
OrderedMap<PieceRarity, int> RemoteDocumentReader::RarityToIntMap(const RemoteJson& object,
                                                                  std::string_view name) {
  OrderedMap<PieceRarity, int> map;
  const RemoteJson* members = Object(object, name);
  if (!members) return map;
  for (auto it = members->begin(); it != members->end(); ++it) {
    const auto rarity = ParseRarityName(it.key());
    // An unknown name fails the document instead of being skipped. The map returned here holds
    // only the entries before it.
    if (!rarity) {
      Fail("'" + it.key() + "' in '" + std::string(name) + "' is not a piece rarity");
      return map;
    }
    map.Add(*rarity, Int(*members, it.key()));
  }
  return map;
}

}  // namespace game
