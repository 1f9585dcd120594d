/*
 * Fills the collection grid through the builder's cell function and passes a cell's request to
 * open its picture on to OnShowPicture. Init destroys the old cells and makes new ones;
 * UpdateElements refreshes the picture cells in place and leaves the placeholders alone.
 */
#include "game/pictures/PictureCollectionView.h"

#include <utility>

#include "engine/scene/Node.h"
#include "game/pictures/IPictureState.h"

namespace game {

PictureCollectionView::PictureCollectionView(References references) : refs_(std::move(references)) {}

// Cells receive raw pointers to the states, so the caller must keep the states alive as long as
// the cells.
void PictureCollectionView::Init(const std::vector<std::shared_ptr<IPictureState>>& picturesStates) {
  for (PictureCollectionViewElement* element : _elements) element->GetNode()->Destroy();
  for (PictureCollectionViewElement* element : _emptyElements) element->GetNode()->Destroy();
  _elements.clear();
  _emptyElements.clear();
  if (!refs_.elementsParent || !refs_.elementTemplate) return;
  int index = 0;
  for (const auto& picture : picturesStates) {
    PictureCollectionViewElement* element = refs_.elementTemplate(*refs_.elementsParent, index++);
    // The index has already moved on, so a cell that could not be made leaves its grid place
    // empty.
    if (!element) continue;
    element->Init(picture.get(), [this](IPictureState* state) { onShowPicture_.Invoke(state); });
    _elements.push_back(element);
  }
  // Counts the picture cells made: 5 pictures get 7 placeholders, 12 or more get none.
  for (int i = static_cast<int>(_elements.size()); i < kMinimumCells; ++i) {
    PictureCollectionViewElement* element = refs_.elementTemplate(*refs_.elementsParent, index++);
    if (!element) continue;
    element->InitEmpty();
    _emptyElements.push_back(element);
  }
  if (refs_.onCellsMade) refs_.onCellsMade(index);
}

void PictureCollectionView::UpdateElements() {
  for (PictureCollectionViewElement* element : _elements) element->UpdateElement(false);
}

}  // namespace game
