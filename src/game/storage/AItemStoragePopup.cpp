/*
 * Fills an item popup from one item state and leaves the rest to the concrete popup. Show stores
 * the state first, so button handlers set in SetupSpecific can read it later through State(). The
 * shared texts come next, then SetupSpecific, and the level ladder is built last. Widgets missing
 * from the view are skipped.
 */
#include "game/storage/AItemStoragePopup.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/ItemPopupParts.h"

namespace game {

void AItemStoragePopup::Show(const StorageItemStatePtr& state) {
  GetNode()->SetActive(true);
  state_ = state;
  if (!state) return;
  const IStorageItemLevelData* level = state->CurrentLevelData();
  if (view_.familyNameText) view_.familyNameText->SetText(state->FamilyName());
  if (view_.levelText) view_.levelText->SetText("Lvl." + std::to_string(state->CurrentLevel()));
  if (view_.itemNameText) view_.itemNameText->SetText(level ? level->Name() : std::string());
  if (view_.descriptionText) view_.descriptionText->SetText(level ? level->Description() : std::string());
  if (view_.itemImage && level) view_.itemImage->SetSprite(level->Sprite());
  SetupSpecific(state);
  if (view_.closeButton) view_.closeButton->SetListener([this] { ClosePopup(); });
  BuildLevelLadder(*state);
}

void AItemStoragePopup::BuildLevelLadder(const IStorageItemState& state) {
  if (!view_.mainItemsObject || !view_.listLine || !view_.itemPopupLevelElement) return;
  // At least 1, because the loop divides by it. With 4 per line, indexes 0 to 3 share a row and
  // index 4 starts the next.
  const int perLine = view_.elementsCountInLine > 0 ? view_.elementsCountInLine : 1;
  const auto& levels = state.Levels();
  engine::Node* row = nullptr;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (i % perLine == 0 || !row) {
      row = view_.listLine(*view_.mainItemsObject);
    } else if (view_.levelArrow) {
      // Added before its level, since the row factories may place children by how many the row
      // already has.
      view_.levelArrow(*row);
    }
    if (ItemPopupLevelElement* element = view_.itemPopupLevelElement(*row))
      element->Init(*levels[i], levels[i]->Level() == state.CurrentLevel());
  }
}

}  // namespace game
