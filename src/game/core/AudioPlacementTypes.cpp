/*
 * Maps sound and music cues to their names and back through two constant tables indexed by enum
 * value. Turning a cue into a name is a bounds-checked lookup, and parsing is a linear search of
 * the same table, so the two directions cannot disagree.
 */
#include "game/core/AudioPlacementTypes.h"

#include <array>

namespace game {
namespace {
// Order matters: each name sits at its enum value, so ItemAppearsOnTheReel = 12 is the thirteenth
// entry. Too few names would still compile and leave null pointers at the end.
constexpr std::array<const char*, kSoundPlacementCount> kSoundNames = {
    "PlayButton",           "SettingsButton",          "SettingCloseButton",
    "SettingsMenuSliderToGreen", "SettingsMenuSliderToRed", "SlotsIButton",
    "SlotsIPopupButton",    "SpinButtonTap",           "StopButtonTap",
    "PopupAppearing",       "PopupClose",              "SlotsSpinningSound",
    "ItemAppearsOnTheReel", "LowerTabButtonsTap",      "ItemWhenTappedOnTheGrid",
    "ChapterScreenEntering", "CoinsCount",             "TapsOnTheLockedChapter",
    "StartItemDrag",        "ItemDrop",                "Merge",
    "CongratulationsPopup", "TapToContinue",           "PuzzlePieceSparkles",
    "OpenChest",            "Jackpot",                 "LockedPicturePart",
};
constexpr std::array<const char*, kMusicPlacementCount> kMusicNames = {"MainGame"};
}  // namespace

const char* SoundPlacementName(SoundPlacementType type) {
  const int index = static_cast<int>(type);
  // "?" is in neither table, so it does not parse back to a cue.
  return index >= 0 && index < kSoundPlacementCount ? kSoundNames[index] : "?";
}

std::optional<SoundPlacementType> ParseSoundPlacement(std::string_view name) {
  for (int i = 0; i < kSoundPlacementCount; ++i)
    if (name == kSoundNames[i]) return static_cast<SoundPlacementType>(i);
  return std::nullopt;
}

const char* MusicPlacementName(MusicPlacementType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kMusicPlacementCount ? kMusicNames[index] : "?";
}

std::optional<MusicPlacementType> ParseMusicPlacement(std::string_view name) {
  for (int i = 0; i < kMusicPlacementCount; ++i)
    if (name == kMusicNames[i]) return static_cast<MusicPlacementType>(i);
  return std::nullopt;
}

}  // namespace game
