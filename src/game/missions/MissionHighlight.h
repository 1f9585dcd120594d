// The coloured frame on a chest that can deliver a rarity the current mission needs. The chest's
// widget decides when to show it (MissionHighlightRule.h); this only shows, hides and colours it.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "game/core/PieceTypes.h"

namespace game {

class MissionHighlight final : public engine::Component {
 public:
  static constexpr const char* kTag = "[MissionHighlight] ";
  using Sprites = std::array<std::string, kPieceRarityCount>;  // indexed by PieceRarity

  // The frame's node, its image and one sprite per rarity (set by the scene content).
  MissionHighlight(engine::Node* highlight, engine::Image* image, Sprites highlightSprites)
      : _highlight(highlight), _image(image), _highlightSprites(std::move(highlightSprites)) {}

  // Hides the frame.
  void Init();
  // Shows or hides the frame; when shown, with the sprite of `pieceRarity`. A rarity outside
  // RARITY_1 … RARITY_5 is an argument error: logged, and the frame is hidden.
  void SetHighlight(bool containRarity, PieceRarity pieceRarity);
  void SetHighlight(bool containRarity);

  bool IsShown() const;

 private:
  engine::Node* _highlight;
  engine::Image* _image;
  Sprites _highlightSprites;
};

}  // namespace game
