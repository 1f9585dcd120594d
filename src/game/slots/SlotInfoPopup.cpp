/*
 * Steps through a sequence of pages with one confirm button, which closes the popup after the last
 * page. Show wires the buttons and sets the position that NextPage then advances.
 */
#include "game/slots/SlotInfoPopup.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/ui/UiSound.h"

namespace game {

void SlotInfoPopup::Show() {
  GetNode()->SetActive(true);
  if (view_.headerText && !view_.headers.empty()) view_.headerText->SetText(view_.headers.front());
  if (view_.buttonText) view_.buttonText->SetText("Next");
  if (view_.closeButton) view_.closeButton->SetListener([this] { ClosePopup(); });
  if (view_.confirmButton) view_.confirmButton->SetListener([this] { NextPage(); });
  currentPlace_ = 0;
}

// With 3 pages, the press on page 0 shows page 1, the press on page 1 shows page 2 and relabels
// the button, and the next press closes. With no pages the first press closes.
void SlotInfoPopup::NextPage() {
  const int pages = static_cast<int>(view_.content.size());
  if (currentPlace_ + 1 >= pages) {
    ClosePopup();
    return;
  }
  if (currentPlace_ + 2 == pages && view_.buttonText) view_.buttonText->SetText("I understand");
  PlayUiSound(SoundPlacementType::SlotsIPopupButton);
  auto page = [this](int index, bool shown) {
    view_.content[index]->SetActive(shown);
    // There may be fewer dots than pages; the extra pages simply have none.
    if (index < static_cast<int>(view_.dots.size()))
      view_.dots[index]->SetSprite(shown ? view_.activeDot : view_.inactiveDot);
  };
  page(currentPlace_, false);
  ++currentPlace_;
  page(currentPlace_, true);
  // A page without its own header keeps the previous text.
  if (currentPlace_ < static_cast<int>(view_.headers.size()) && view_.headerText)
    view_.headerText->SetText(view_.headers[currentPlace_]);
}

}  // namespace game
