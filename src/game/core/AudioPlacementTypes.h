// The music and sound cues, named by where they are played. The catalogue's audio entries are
// keyed by these names.
#pragma once

#include <optional>
#include <string_view>

namespace game {

// The values index the name table in the .cpp, so they must run from 0 without gaps. A new cue
// needs its name at the same position there.
enum class SoundPlacementType : int {
  PlayButton = 0,
  SettingsButton = 1,
  SettingCloseButton = 2,
  SettingsMenuSliderToGreen = 3,
  SettingsMenuSliderToRed = 4,
  SlotsIButton = 5,
  SlotsIPopupButton = 6,
  SpinButtonTap = 7,
  StopButtonTap = 8,
  PopupAppearing = 9,
  PopupClose = 10,
  SlotsSpinningSound = 11,
  ItemAppearsOnTheReel = 12,
  LowerTabButtonsTap = 13,
  ItemWhenTappedOnTheGrid = 14,
  ChapterScreenEntering = 15,
  CoinsCount = 16,
  TapsOnTheLockedChapter = 17,
  StartItemDrag = 18,
  ItemDrop = 19,
  Merge = 20,
  CongratulationsPopup = 21,
  TapToContinue = 22,
  PuzzlePieceSparkles = 23,
  OpenChest = 24,
  Jackpot = 25,
  LockedPicturePart = 26,
};
// One more than the last value (LockedPicturePart = 26, so 27). It sizes the name table and bounds
// both lookups, so raise it with each added cue.
inline constexpr int kSoundPlacementCount = 27;

enum class MusicPlacementType : int { MainGame = 0 };
inline constexpr int kMusicPlacementCount = 1;

const char* SoundPlacementName(SoundPlacementType type);
// The match is exact, including case: "merge" gives nullopt, "Merge" gives the cue.
std::optional<SoundPlacementType> ParseSoundPlacement(std::string_view name);
const char* MusicPlacementName(MusicPlacementType type);
std::optional<MusicPlacementType> ParseMusicPlacement(std::string_view name);

}  // namespace game
