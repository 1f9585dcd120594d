/*
 * Converts between a key and its text. The switch is the single table: the reverse lookup walks
 * kAllConfigKeys and compares against it, so a new key needs both a case and an array entry.
 */
#include "game/config/ConfigKeys.h"

namespace game {

const char* ConfigKeyName(ConfigKeys key) {
  switch (key) {
    case ConfigKeys::basic: return "basic";
    case ConfigKeys::chests_odds: return "chests_odds";
    case ConfigKeys::coin_items: return "coin_items";
    case ConfigKeys::slot_results: return "slot_results";
    case ConfigKeys::slot_items: return "slot_items";
    case ConfigKeys::storage_chest_transfer: return "storage_chest_transfer";
    case ConfigKeys::pieces_to_reward_transfer: return "pieces_to_reward_transfer";
    case ConfigKeys::privacy_policy: return "privacy_policy";
    case ConfigKeys::self_excluded: return "self_excluded";
    case ConfigKeys::ads: return "ads";
  }
  return "";
}

std::optional<ConfigKeys> ConfigKeyFromName(std::string_view name) {
  // The match is exact, including letter case: "Ads" gives nullopt.
  for (ConfigKeys key : kAllConfigKeys)
    if (name == ConfigKeyName(key)) return key;
  return std::nullopt;
}

}  // namespace game
