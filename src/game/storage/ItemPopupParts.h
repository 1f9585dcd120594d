// The small parts of the item information popups: one level of the family ladder (its image, a
// frame on the current level, a question mark over levels not yet owned) and one rarity of a
// chest's "may contain" list with its chance.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/PieceTypes.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class IStorageItemLevelData;

class ItemPopupLevelElement final : public engine::Component {
 public:
  struct View {
    engine::Image* itemImage = nullptr;
    engine::Node* itemObject = nullptr;
    engine::Node* currentFrame = nullptr;
    engine::Node* questionMark = nullptr;
  };
  explicit ItemPopupLevelElement(View view) : view_(view) {}
  void Init(const IStorageItemLevelData& data, bool isCurrentLevel);
  const View& GetView() const { return view_; }

 private:
  View view_;
};

class MayContainElement final : public engine::Component {
 public:
  MayContainElement(PieceRarity rarity, engine::Text* percent) : rarity_(rarity), percent_(percent) {}
  PieceRarity Rarity() const { return rarity_; }
  void SetActive(bool active);
  // Writes the chance with at most two decimals ("66.67 %", "50 %") and shows the element.
  void SetPercent(float value);
  const engine::Text* Percent() const { return percent_; }

 private:
  PieceRarity rarity_;
  engine::Text* percent_;
};

// "{0:0.##} %": at most two decimals, without trailing zeros.
std::string PercentText(float value);

}  // namespace game
