// The slot machine's vocabulary that the slot documents name: what a reel of a result shows, and
// the kinds of jackpot. Kept with the documents so that every subsystem reads the same values.
#pragma once

#include <optional>
#include <string_view>

namespace game {

// Written as integers in a result's "Content".
enum class SlotItemType : int { sign = 0, storage_item = 1 };

// Written by name ("None", "Items", "SignsCurrent", "Signs") as the keys of "JackpotReward".
enum class JackpotType : int { None = 0, Items = 1, SignsCurrent = 2, Signs = 3 };

const char* JackpotTypeName(JackpotType type);
// Names match without regard to ASCII case.
std::optional<JackpotType> ParseJackpotType(std::string_view name);
std::optional<SlotItemType> SlotItemTypeFromValue(long long value);

}  // namespace game
