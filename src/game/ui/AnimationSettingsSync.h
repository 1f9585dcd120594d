// The sync type of a queued UI animation, which is also its priority: the queue runs lower values
// first, and animations of one type run together as a group.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class AnimationSettingsSync : std::int32_t {
  SPIN = 0,
  JACKPOT = 1,
  NEW_ITEM = 2,
  OPEN_CHEST = 3,
  CHEST_PUF_PARTICLES = 4,
  CHEST_DISAPPEAR = 5,
  SHOW_REWARD = 6,
  GIVE_REWARD = 7,
  OFF_PIECE_AFTER_GIVE_CURRENCY_ANIM = 8,
  NEW_ITEM_LEVEL_TYPE = 9,
  REVEALE_PICTURE_PART = 10,
  PICTURE_COMPLETE = 11,
};

// "SPIN", "GIVE_REWARD", …; "UNKNOWN" for a value outside the list.
std::string_view AnimationSettingsSyncName(AnimationSettingsSync sync);

}  // namespace game
