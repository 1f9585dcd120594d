/*
 * Shows one picture by splitting its parent rectangle into equal cells and placing a part element
 * in each. Every ShowPicture destroys the previous elements and builds new ones, so element
 * pointers taken earlier must not be used after it. The elements report presses through callbacks
 * that lead back to this view, which either raises its play event or shakes a badge. Hiding only
 * switches the node off; the elements and the picture pointer stay until the next show.
 */
#include "game/pictures/PictureView.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureDisplayName.h"
#include "game/pictures/PictureViewLayout.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/CountText.h"
#include "game/ui/UiSound.h"

namespace game {
namespace {

// The whole-picture check comes first, so the count is written only while some part is still
// unrevealed. A null part counts as not revealed.
std::string Summary(const IPictureState& picture) {
  if (picture.IsRevealed()) return "Complete";
  std::size_t revealed = 0;
  for (const IPicturePartState* part : picture.Parts()) revealed += part && part->IsRevealed() ? 1 : 0;
  return std::to_string(revealed) + " of " + CountText(static_cast<long long>(picture.Parts().size()), "part", "parts") +
         " revealed";
}

}  // namespace

PictureView::PictureView(References references) : refs_(std::move(references)) {}

void PictureView::ShowPicture(IPictureState* pictureState, std::function<void()> backButton) {
  PlayUiSound(SoundPlacementType::ChapterScreenEntering);
  ButtonExtension::SetListener(refs_.backButton, std::move(backButton));

  // The elements are destroyed before the list is cleared, since the list is what the view finds
  // them by.
  for (PicturePartElement* element : _pictureParts) element->GetNode()->Destroy();
  _pictureParts.clear();
  picture_ = pictureState;
  if (refs_.title) refs_.title->SetText(pictureState && pictureState->Data() ? PictureDisplayName(*pictureState->Data()) : "");

  if (refs_.summary) refs_.summary->SetText(pictureState ? Summary(*pictureState) : "");

  if (pictureState && pictureState->Data() && refs_.pictureParent && refs_.partElementTemplate) {
    // The parent is measured at the first show that needs it and the size is reused later; a zero
    // or negative size is measured again next time.
    if (parentSize_.x <= 0.0f || parentSize_.y <= 0.0f) parentSize_ = refs_.pictureParent->Transform().Size();
    const PictureGrid grid = PictureGridOf(*pictureState->Data());
    const engine::Vec2 cell{parentSize_.x / grid.columns, parentSize_.y / grid.rows};
    const auto& parts = pictureState->Parts();
    // The loop stops at the shorter of the two lists, so a part without a cell gets no element.
    for (std::size_t i = 0; i < parts.size() && i < grid.cells.size(); ++i) {
      PicturePartElement* element = refs_.partElementTemplate(*refs_.pictureParent);
      // A skipped element leaves no gap in _pictureParts, so an index there need not equal the
      // part's index; look elements up by their data instead.
      if (!element) continue;
      engine::RectTransform& rect = element->GetNode()->Transform();
      // Anchored to the parent's top-left; the element's centre lies half a cell in.
      rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      rect.pivot = {0.5f, 0.5f};
      rect.sizeDelta = cell;
      // y is negative because it points up from the top edge. In a 400 by 600 parent with 2
      // columns and 3 rows a cell is 200 by 200, and cell (1, 2) has its centre at (300, -500).
      rect.anchoredPosition = {grid.cells[i].x * cell.x + cell.x / 2.0f, -grid.cells[i].y * cell.y - cell.y / 2.0f};
      // Both callbacks hold this view, so it must outlive the elements' use of them.
      element->Init(parts[i], [this] { onPartPlayButton_.Invoke(); }, [this] { ShakeFirstUnlockedPart(); });
      _pictureParts.push_back(element);
    }
  } else if (!pictureState) {
    engine::Log::Warning("[PictureView] No picture to show");
  }
  GetNode()->SetActive(true);
}

void PictureView::HidePicture() {
  StopUiSound(SoundPlacementType::ChapterScreenEntering);
  GetNode()->SetActive(false);
}

// Matches by address, so the caller must pass the same data object the part state holds, not an
// equal copy.
engine::Node* PictureView::GetPicturePartElementObject(const IPicturePartData* partData) const {
  for (PicturePartElement* element : _pictureParts) {
    if (partData && element->Data() == partData) return element->GetNode();
  }
  return nullptr;
}

void PictureView::ShakeFirstUnlockedPart() {
  // A revealed part counts as unlocked but shows no play badge: the shake goes to the part that
  // can be played now, and to the first unlocked one only when none can.
  PicturePartElement* firstUnlocked = nullptr;
  // With parts that are revealed, revealed, playable and locked, the third one shakes; the first
  // is only remembered in case no playable one follows.
  for (PicturePartElement* element : _pictureParts) {
    const IPicturePartState* state = element->State();
    if (!state || !state->IsUnlock()) continue;
    if (!state->IsRevealed()) {
      element->PlayShakePlayButtonAnimation();
      return;
    }
    if (!firstUnlocked) firstUnlocked = element;
  }
  if (firstUnlocked) firstUnlocked->PlayShakePlayButtonAnimation();
}

}  // namespace game
