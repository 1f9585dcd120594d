/*
 * Maps a sync type to its name for text output by using the enum value as an index into a fixed
 * table.
 */
#include "game/ui/AnimationSettingsSync.h"

#include <array>

namespace game {

std::string_view AnimationSettingsSyncName(AnimationSettingsSync sync) {
  // The order must match the enum values, which run from 0 without gaps.
  static constexpr std::array<std::string_view, 12> kNames = {
      "SPIN",        "JACKPOT",         "NEW_ITEM",    "OPEN_CHEST",
      "CHEST_PUF_PARTICLES", "CHEST_DISAPPEAR", "SHOW_REWARD", "GIVE_REWARD",
      "OFF_PIECE_AFTER_GIVE_CURRENCY_ANIM", "NEW_ITEM_LEVEL_TYPE", "REVEALE_PICTURE_PART",
      "PICTURE_COMPLETE"};
  // A negative value becomes a huge unsigned index, so the one bound check below catches it too.
  const auto index = static_cast<std::size_t>(sync);
  return index < kNames.size() ? kNames[index] : std::string_view("UNKNOWN");
}

}  // namespace game
