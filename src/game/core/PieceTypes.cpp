/*
 * Turns piece rarities and side shapes into text and back, using one table per enum for both
 * directions so that a written name parses to the same value.
 */
#include "game/core/PieceTypes.h"

#include <array>

namespace game {
namespace {
// Indexed by the enum value, so the order must follow PieceRarity: RARITY_3 has the value 2 and
// sits third.
constexpr std::array<const char*, kPieceRarityCount> kRarityNames = {"RARITY_1", "RARITY_2", "RARITY_3",
                                                                     "RARITY_4", "RARITY_5"};
constexpr std::array<const char*, 3> kEdgeNames = {"Hole", "Straight", "Nipple"};
}  // namespace

const char* PieceRarityName(PieceRarity rarity) {
  const int index = static_cast<int>(rarity);
  // ParsePieceRarity does not know the placeholder, so it reads back as nullopt.
  return index >= 0 && index < kPieceRarityCount ? kRarityNames[index] : "RARITY_?";
}

std::optional<PieceRarity> ParsePieceRarity(std::string_view name) {
  for (int i = 0; i < kPieceRarityCount; ++i)
    if (name == kRarityNames[i]) return static_cast<PieceRarity>(i);
  return std::nullopt;
}

const char* PieceEdgeName(PieceEdge edge) {
  const int index = static_cast<int>(edge);
  return index >= 0 && index < 3 ? kEdgeNames[index] : "?";
}

std::optional<PieceEdge> ParsePieceEdge(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (name == kEdgeNames[i]) return static_cast<PieceEdge>(i);
  return std::nullopt;
}

}  // namespace game
