// The collection grid (a scene component): one cell per picture in catalogue order, then
// placeholders up to a full grid of kMinimumCells. Opening a picture's cell raises OnShowPicture.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/pictures/PictureCollectionViewElement.h"

namespace engine {
class Node;
}

namespace game {

class IPictureState;

class PictureCollectionView final : public engine::Component {
 public:
  static constexpr int kMinimumCells = 12;

  // The scene references (from PictureCollectionPanelView).
  struct References {
    engine::Node* elementsParent = nullptr;
    PictureCollectionViewElementTemplate elementTemplate;
    // Told the number of cells once they are made (the builder sizes the scrolled grid).
    std::function<void(int cellCount)> onCellsMade;
  };

  explicit PictureCollectionView(References references);

  engine::CallbackList<IPictureState*>& OnShowPicture() { return onShowPicture_; }

  // Makes the cells afresh: one per picture, then the placeholders.
  void Init(const std::vector<std::shared_ptr<IPictureState>>& picturesStates);
  // Brings every picture's cell up to date (the unlock animation allowed).
  void UpdateElements();

  const std::vector<PictureCollectionViewElement*>& Elements() const { return _elements; }
  const std::vector<PictureCollectionViewElement*>& EmptyElements() const { return _emptyElements; }

 private:
  References refs_;
  engine::CallbackList<IPictureState*> onShowPicture_;
  std::vector<PictureCollectionViewElement*> _elements;
  std::vector<PictureCollectionViewElement*> _emptyElements;
};

}  // namespace game
