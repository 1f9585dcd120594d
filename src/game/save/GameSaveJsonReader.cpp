/*
 * Turns the text of a save into a GameSave, or into an error message. ReadGameSaveJson parses the
 * text, then fills a new record member by member through one MemberReader, handing nested records
 * to the Read functions, which pass the same reader on. That reader holds the state they share,
 * the first error: once it is set, later reads do nothing, so the walk needs no check after each
 * call and the result is judged once at the end. The caller gets a whole record or nothing.
 */
#include <cmath>
#include <limits>

#include "engine/json/JsonMembers.h"
#include "engine/json/JsonParse.h"
#include "game/save/GameSaveJson.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// An int written as an integer or as a whole-valued number (3.0); nothing otherwise.
std::optional<int> WholeNumber(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  if (value.is_number_integer()) {
    // Widened before the range check, from the signed or unsigned form the parser chose, so that a
    // large value can't wrap into range: 4294967295 is compared as itself and rejected, where a
    // direct cast to int would make it -1.
    const auto number = value.is_number_unsigned() ? static_cast<long double>(value.get<unsigned long long>())
                                                   : static_cast<long double>(value.get<long long>());
    if (number >= kMin && number <= kMax) return static_cast<int>(number);
    return std::nullopt;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 3.0 gives 3 and 3.5 gives nothing. The range is checked before the cast, because converting
    // a double that doesn't fit in an int is undefined behaviour.
    if (std::trunc(number) == number && number >= kMin && number <= kMax) return static_cast<int>(number);
  }
  return std::nullopt;
}

// Reads members into a record, keeping the record's value for missing or null members; the first
// member of the wrong type is remembered (with its path) and makes the whole read fail.
class MemberReader {
 public:
  // The message doubles as the failure flag, so FailAt must never store an empty one.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  void Int(const Json& object, const std::string& path, std::string_view name, int& target) {
    const Json* value = Value(object, name);
    if (!value) return;
    if (const std::optional<int> number = WholeNumber(*value)) {
      target = *number;
      return;
    }
    // A fraction, or a number outside the range of int, ends here too and is reported as "number,
    // not a whole number".
    Fail(path, name, *value, "a whole number");
  }

  template <typename Enum>
  void Enumeration(const Json& object, const std::string& path, std::string_view name, Enum& target) {
    // Starts from the current value, so that a missing, null or wrong member just writes back what
    // was there.
    int number = static_cast<int>(target);
    Int(object, path, name, number);
    target = static_cast<Enum>(number);
  }

  void Double(const Json& object, const std::string& path, std::string_view name, double& target) {
    const Json* value = Value(object, name);
    if (!value) return;
    if (value->is_number()) {
      target = value->get<double>();
      return;
    }
    Fail(path, name, *value, "a number");
  }

  void Bool(const Json& object, const std::string& path, std::string_view name, bool& target) {
    const Json* value = Value(object, name);
    if (!value) return;
    if (value->is_boolean()) {
      target = value->get<bool>();
      return;
    }
    Fail(path, name, *value, "true or false");
  }

  void String(const Json& object, const std::string& path, std::string_view name, std::string& target) {
    const Json* value = Value(object, name);
    if (!value) return;
    if (value->is_string()) {
      target = value->get<std::string>();
      return;
    }
    Fail(path, name, *value, "a string");
  }

  // A list member: each element read by `readOne(element, elementPath, record)`.
  template <typename Record, typename ReadOne>
  void List(const Json& object, const std::string& path, std::string_view name,
            std::vector<Record>& target, ReadOne readOne) {
    const Json* value = Value(object, name);
    if (!value) return;
    if (!value->is_array()) {
      Fail(path, name, *value, "an array");
      return;
    }
    // The elements gather in a separate list that replaces the target only if none failed. A
    // missing member leaves the target as it was, while an empty array empties it.
    std::vector<Record> records;
    records.reserve(value->size());
    for (std::size_t i = 0; i < value->size() && !Failed(); ++i) {
      Record record{};
      // The reader passes itself on, so an error deep inside stops the outer lists as well. The
      // path grows with each level, as in "pictureStates[2].partsStates[0].isUnlock".
      readOne(*this, (*value)[i], Join(path, name) + "[" + std::to_string(i) + "]", record);
      records.push_back(std::move(record));
    }
    if (!Failed()) target = std::move(records);
  }

  // An element that must be an object (null stands for a new record).
  bool ExpectObject(const Json& element, const std::string& path) {
    // After a null element the member reads find no object to look in, so the record keeps its
    // initial values.
    if (element.is_object() || element.is_null()) return true;
    FailAt(path, element, "an object");
    return false;
  }

  void IntElement(const Json& element, const std::string& path, int& target) {
    if (const std::optional<int> number = WholeNumber(element)) {
      target = *number;
      return;
    }
    // Unlike a null member, a null element is an error here, since WholeNumber gives nothing for
    // it.
    FailAt(path, element, "a whole number");
  }

  void StringElement(const Json& element, const std::string& path, std::string& target) {
    if (element.is_string()) {
      target = element.get<std::string>();
      return;
    }
    FailAt(path, element, "a string");
  }

  // At the top level the path is empty and the bare name is used, "gameCount" rather than
  // ".gameCount".
  static std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
  }

 private:
  const Json* Value(const Json& object, std::string_view name) {
    // Both the stop after a failure and the defaults for a null element rest on this line: a null
    // result makes the calling read leave its target alone.
    if (Failed() || !object.is_object()) return nullptr;
    const Json* member = engine::FindMember(object, name);
    return (member && !member->is_null()) ? member : nullptr;
  }

  void Fail(const std::string& path, std::string_view name, const Json& value, const char* wanted) {
    FailAt(Join(path, name), value, wanted);
  }

  void FailAt(const std::string& where, const Json& value, const char* wanted) {
    // Keeps the first error. A number as the id of the third picture gives "member
    // 'pictureStates[2].pictureId' is number, not a string".
    if (Failed()) return;
    error_ = "member '" + where + "' is " + value.type_name() + ", not " + wanted;
  }

  std::string error_;
};

void ReadPart(MemberReader& read, const Json& json, const std::string& path, PicturePartSave& part) {
  if (!read.ExpectObject(json, path)) return;
  read.Bool(json, path, "isUnlock", part.isUnlock);
  read.Bool(json, path, "isRevealed", part.isRevealed);
  read.List(json, path, "revealedPositions", part.revealedPositions,
            [](MemberReader& r, const Json& element, const std::string& at, int& position) {
              r.IntElement(element, at, position);
            });
}

void ReadPicture(MemberReader& read, const Json& json, const std::string& path, PictureStateSave& picture) {
  if (!read.ExpectObject(json, path)) return;
  read.String(json, path, "pictureId", picture.pictureId);
  read.List(json, path, "partsStates", picture.partsStates, ReadPart);
}

void ReadCell(MemberReader& read, const Json& json, const std::string& path, StorageCellSave& cell) {
  if (!read.ExpectObject(json, path)) return;
  read.Enumeration(json, path, "lockLevel", cell.lockLevel);
}

void ReadItem(MemberReader& read, const Json& json, const std::string& path, StorageItemSave& item) {
  if (!read.ExpectObject(json, path)) return;
  read.Enumeration(json, path, "type", item.type);
  read.Int(json, path, "level", item.level);
  read.Int(json, path, "gridPosition", item.gridPosition);
  read.Bool(json, path, "ignoreFromPossession", item.ignoreFromPossession);
  read.Bool(json, path, "needShowSwapAnimation", item.needShowSwapAnimation);
  read.Int(json, path, "prevLevel", item.prevLevel);
}

// Looks the nested object up itself, as MemberReader has helpers for lists and single values but
// none for an object member.
void ReadSettings(MemberReader& read, const Json& root, SettingsSave& settings) {
  const Json* json = engine::FindMember(root, "settings");
  if (!json || json->is_null()) return;
  if (!read.ExpectObject(*json, "settings")) return;
  read.Bool(*json, "settings", "isSoundMuted", settings.isSoundMuted);
  read.Bool(*json, "settings", "isMusicMuted", settings.isMusicMuted);
  read.Bool(*json, "settings", "isNotificationOn", settings.isNotificationOn);
}

}  // namespace

std::optional<GameSave> ReadGameSaveJson(std::string_view text, std::string* error) {
  std::string parseError;
  const std::optional<Json> root = engine::ParseJson(text, &parseError);
  if (!root) {
    // `error` is optional, so it is tested before each use.
    if (error) *error = "not JSON: " + parseError;
    return std::nullopt;
  }
  if (!root->is_object()) {
    if (error) *error = std::string("the text is JSON ") + root->type_name() + ", not an object";
    return std::nullopt;
  }

  GameSave save;
  MemberReader read;
  // The order of the reads below decides only which error is reported when several members are
  // wrong.
  const std::string top;
  read.Int(*root, top, "gameCount", save.gameCount);
  read.List(*root, top, "pictureStates", save.pictureStates, ReadPicture);
  read.List(*root, top, "storageCellStates", save.storageCellStates, ReadCell);
  read.List(*root, top, "storageItemStates", save.storageItemStates, ReadItem);
  ReadSettings(read, *root, save.settings);
  read.Int(*root, top, "basicCurrency", save.basicCurrency);
  read.Double(*root, top, "nextRefillTime", save.nextRefillTime);
  read.List(*root, top, "unlockedElements", save.unlockedElements,
            [](MemberReader& r, const Json& element, const std::string& at, std::string& id) {
              r.StringElement(element, at, id);
            });
  read.Bool(*root, top, "isPrivacyPolicyAccepted", save.isPrivacyPolicyAccepted);
  read.Int(*root, top, "congratulationsPopupCounter", save.congratulationsPopupCounter);
  read.Bool(*root, top, "isBaseTutorialCompleted", save.isBaseTutorialCompleted);
  read.Double(*root, top, "adCapReachedTime", save.adCapReachedTime);
  read.Int(*root, top, "rewardAdWatched", save.rewardAdWatched);

  // Must come before the record is handed out: after a failure it is partly filled, with the
  // members read before the error already set.
  if (read.Failed()) {
    if (error) *error = read.Error();
    return std::nullopt;
  }
  return save;
}

}  // namespace game
