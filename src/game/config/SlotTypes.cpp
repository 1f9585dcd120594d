/*
 * Converts the slot enums to and from the forms used in documents, giving nullopt for anything
 * unknown.
 */
#include "game/config/SlotTypes.h"

#include "game/config/RemoteDocumentReader.h"

namespace game {

const char* JackpotTypeName(JackpotType type) {
  switch (type) {
    case JackpotType::None: return "None";
    case JackpotType::Items: return "Items";
    case JackpotType::SignsCurrent: return "SignsCurrent";
    case JackpotType::Signs: return "Signs";
  }
  return "None";
}

std::optional<JackpotType> ParseJackpotType(std::string_view name) {
  // A new jackpot type must be added to this list as well as to the switch above, or its name will
  // not parse.
  for (JackpotType type : {JackpotType::None, JackpotType::Items, JackpotType::SignsCurrent,
                           JackpotType::Signs}) {
    if (EqualsIgnoringCase(name, JackpotTypeName(type))) return type;
  }
  return std::nullopt;
}

// Compares as long long, so 4294967296 is refused rather than narrowed to 0.
std::optional<SlotItemType> SlotItemTypeFromValue(long long value) {
  if (value == static_cast<int>(SlotItemType::sign)) return SlotItemType::sign;
  if (value == static_cast<int>(SlotItemType::storage_item)) return SlotItemType::storage_item;
  return std::nullopt;
}

}  // namespace game
