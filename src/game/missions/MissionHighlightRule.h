// The rule every chest widget applies to its mission highlight: a chest that may contain any of
// the rarities the current part still needs is highlighted with the sprite of the rarity it
// offers (the last key of its odds); any other chest is not highlighted.
#pragma once

#include <optional>
#include <vector>

#include "game/config/OrderedMap.h"
#include "game/core/PieceTypes.h"

namespace game {

using ChestRarityOdds = OrderedMap<PieceRarity, int>;

// The rarity a chest offers: the last key of its odds, in document order; nothing for empty odds.
std::optional<PieceRarity> OfferedRarity(const ChestRarityOdds& odds);

// The highlight sprite's rarity for a chest with these odds, or nothing when it stays hidden.
std::optional<PieceRarity> ChestHighlightRarity(const ChestRarityOdds& odds,
                                                const std::vector<PieceRarity>& raritiesToReveal);

}  // namespace game
