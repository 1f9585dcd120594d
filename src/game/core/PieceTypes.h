// Jigsaw vocabulary shared by the catalogue, the puzzle and the pictures: piece rarities, the
// board entries that pair a piece shape with its rarity, and the sides of a piece shape.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// Written by name ("RARITY_1" …) in documents and analytics.
enum class PieceRarity : int { RARITY_1 = 0, RARITY_2 = 1, RARITY_3 = 2, RARITY_4 = 3, RARITY_5 = 4 };
inline constexpr int kPieceRarityCount = 5;

// One board position: the piece shape id and the rarity of the piece that reveals it.
struct PieceWithRarity {
  PieceWithRarity() = default;
  PieceWithRarity(std::string id, PieceRarity rarity) : _id(std::move(id)), _rarity(rarity) {}

  std::string _id;
  PieceRarity _rarity = PieceRarity::RARITY_1;

  const std::string& Id() const { return _id; }
  PieceRarity Rarity() const { return _rarity; }
  bool operator==(const PieceWithRarity&) const = default;
};

// The placement chosen for one piece: a position of the current part's grid (or -1 for none) and
// the grid's entry there (or a new entry for -1).
struct GridPiece {
  int gridPosition = -1;
  PieceWithRarity piece;
};

// One piece of an opened chest, as handed to the screens.
struct ChestGridPiece {
  GridPiece gridPiece;
  bool isOnGrid = false;     // this chest revealed the piece's board position
  bool isLastPiece = false;  // the part current at the opening is complete after this piece
};

// Side of a piece; arrays of four sides are indexed by this value.
enum class Edge : int { Left = 0, Up = 1, Right = 2, Down = 3 };
// Shape of one side: a nipple fits into the neighbour's hole; a straight side is a board border.
enum class PieceEdge : int { Hole = 0, Straight = 1, Nipple = 2 };

const char* PieceRarityName(PieceRarity rarity);
std::optional<PieceRarity> ParsePieceRarity(std::string_view name);
const char* PieceEdgeName(PieceEdge edge);
std::optional<PieceEdge> ParsePieceEdge(std::string_view name);

}  // namespace game
