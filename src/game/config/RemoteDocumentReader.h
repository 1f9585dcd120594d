// Reading a remote document into a record: members are found without regard to letter case, a
// missing or null member leaves the property at 0, false or empty, and a member of the wrong type
// makes the document invalid. The reader keeps the first problem it meets; a record's Parse
// returns nothing once the reader has failed.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/OrderedMap.h"
#include "game/core/PieceTypes.h"

namespace game {

using RemoteJson = nlohmann::ordered_json;

// What a document may hold. A document over these is refused as not valid (the key's built-in
// default applies, or an empty record for a key without one), with an error line naming the limit.
inline constexpr std::size_t kMaxRemoteDocumentBytes = 1024 * 1024;
// Members of a list or map inside a document: chests, slot results, slot items, map entries.
inline constexpr std::size_t kMaxRemoteListLength = 1000;
// Entries of the "self_excluded" list.
inline constexpr std::size_t kMaxSelfExclusionEntries = 10'000;

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

class RemoteDocumentReader {
 public:
  int Int(const RemoteJson& object, std::string_view name);
  double Double(const RemoteJson& object, std::string_view name);
  bool Bool(const RemoteJson& object, std::string_view name);
  std::string String(const RemoteJson& object, std::string_view name);
  // The member when it is an object (or array); nullptr when it is missing or null, and a failure
  // when it is of another type or holds more than kMaxRemoteListLength members.
  const RemoteJson* Object(const RemoteJson& object, std::string_view name);
  const RemoteJson* Array(const RemoteJson& object, std::string_view name);

  // Fails unless `value` is an object; `what` names it in the message.
  bool RequireObject(const RemoteJson& value, std::string_view what);
  // Fails when `value` holds more than `limit` members or elements.
  bool RequireAtMost(const RemoteJson& value, std::size_t limit, std::string_view what);

  // Maps read from an object member, in document order.
  OrderedMap<std::string, int> StringToIntMap(const RemoteJson& object, std::string_view name);
  OrderedMap<std::string, std::string> StringToStringMap(const RemoteJson& object,
                                                         std::string_view name);
  OrderedMap<PieceRarity, int> RarityToIntMap(const RemoteJson& object, std::string_view name);

  void Fail(std::string message);
  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

 private:
  void Check(const std::string& error);

  bool failed_ = false;
  std::string error_;
};

// A rarity by its name ("RARITY_1" …), without regard to case.
std::optional<PieceRarity> ParseRarityName(std::string_view name);

}  // namespace game
