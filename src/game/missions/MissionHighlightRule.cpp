/*
 * Stateless functions that choose a chest's highlight from its odds.
 */
#include "game/missions/MissionHighlightRule.h"

namespace game {

std::optional<PieceRarity> OfferedRarity(const ChestRarityOdds& odds) {
  if (odds.empty()) return std::nullopt;
  return odds[odds.size() - 1].first;
}

std::optional<PieceRarity> ChestHighlightRarity(const ChestRarityOdds& odds,
                                                const std::vector<PieceRarity>& raritiesToReveal) {
  for (PieceRarity rarity : raritiesToReveal) {
    // A needed rarity only switches the highlight on: odds keyed 1, 2, 3 with rarity 1 needed
    // return 3.
    if (odds.Contains(rarity)) return OfferedRarity(odds);
  }
  return std::nullopt;
}

}  // namespace game
