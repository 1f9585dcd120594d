/*
 * Switches the frame's node on or off and, when it is shown, picks the sprite by the rarity's
 * index. Either pointer may be null, in which case that step is skipped.
 */
#include "game/missions/MissionHighlight.h"

#include "engine/platform/Log.h"

namespace game {

void MissionHighlight::Init() { SetHighlight(false); }

void MissionHighlight::SetHighlight(bool containRarity) {
  if (_highlight) _highlight->SetActive(containRarity);
}

void MissionHighlight::SetHighlight(bool containRarity, PieceRarity pieceRarity) {
  const int index = static_cast<int>(pieceRarity);
  // The range matters only when showing, since hiding never reads the sprite array.
  if (containRarity && (index < 0 || index >= kPieceRarityCount)) {
    engine::Log::Error(std::string(kTag) + "No highlight for rarity " + std::to_string(index));
    SetHighlight(false);
    return;
  }
  SetHighlight(containRarity);
  if (containRarity && _image) _image->SetSprite(_highlightSprites[static_cast<std::size_t>(index)]);
}

bool MissionHighlight::IsShown() const { return _highlight && _highlight->ActiveSelf(); }

}  // namespace game
