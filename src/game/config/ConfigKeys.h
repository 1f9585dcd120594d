// The ten remote-configuration keys; the key text sent to the service is the member's name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class ConfigKeys : int {
  basic = 0,
  chests_odds = 1,
  coin_items = 2,
  slot_results = 3,
  slot_items = 4,
  storage_chest_transfer = 5,
  pieces_to_reward_transfer = 6,
  privacy_policy = 7,
  self_excluded = 8,
  ads = 9,
};

inline constexpr std::array<ConfigKeys, 10> kAllConfigKeys = {
    ConfigKeys::basic,          ConfigKeys::chests_odds,
    ConfigKeys::coin_items,     ConfigKeys::slot_results,
    ConfigKeys::slot_items,     ConfigKeys::storage_chest_transfer,
    ConfigKeys::pieces_to_reward_transfer, ConfigKeys::privacy_policy,
    ConfigKeys::self_excluded,  ConfigKeys::ads,
};

const char* ConfigKeyName(ConfigKeys key);
std::optional<ConfigKeys> ConfigKeyFromName(std::string_view name);

}  // namespace game
