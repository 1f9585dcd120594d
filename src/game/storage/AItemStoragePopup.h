// What the two item information popups share: the item's image, family, level, name and
// description, the whole level ladder of its family (levels not yet owned behind a question
// mark, the current one framed) and the action button each fills in its own way.
#pragma once

#include <functional>

#include "game/core/ManagerInterfaces.h"
#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ItemPopupLevelElement;

class AItemStoragePopup : public PopupComponent {
 public:
  struct View {
    engine::Button* closeButton = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Text* familyNameText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* itemNameText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Node* mainItemsObject = nullptr;
    std::function<engine::Node*(engine::Node& parent)> listLine;
    std::function<ItemPopupLevelElement*(engine::Node& row)> itemPopupLevelElement;
    std::function<engine::Node*(engine::Node& row)> levelArrow;
    int elementsCountInLine = 4;
  };

  explicit AItemStoragePopup(View view) : view_(std::move(view)) {}

  void Show(const StorageItemStatePtr& state);
  const View& GetView() const { return view_; }
  const StorageItemStatePtr& State() const { return state_; }

 protected:
  virtual void SetupSpecific(const StorageItemStatePtr& state) = 0;
  View view_;

 private:
  void BuildLevelLadder(const IStorageItemState& state);
  StorageItemStatePtr state_;
};

}  // namespace game
