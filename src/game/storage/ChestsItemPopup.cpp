/*
 * Shows a chest's contents as chances and passes the chest on when its button is pressed.
 * SetupSpecific turns the remote rarity weights into percentages, one MayContainElement per
 * rarity, and OpenChest runs the action set from outside before closing the popup.
 */
#include "game/storage/ChestsItemPopup.h"

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/config/ChestsRemoteData.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/ItemPopupParts.h"
#include "game/ui/PopupFrameView.h"

namespace game {

void ChestsItemPopup::HideActionButton() {
  SetCaptionButtonShown(view_.button, false);
}

void ChestsItemPopup::SetupSpecific(const StorageItemStatePtr& state) {
  if (view_.buttonText) view_.buttonText->SetText(callToActionText_);
  if (view_.button) view_.button->SetListener([this] { OpenChest(); });
  // Everything starts hidden and SetPercent shows a line again, so rarities the chest does not
  // list stay out of sight.
  for (MayContainElement* element : mayContainElements_) element->SetActive(false);
  const IChestStorageItemState* chest = AsChestState(state.get());
  const Chest* remote = chest ? chest->CurrentLevelRemoteData() : nullptr;
  if (!remote) return;
  int total = 0;
  for (const auto& [rarity, weight] : remote->jpPieceRarities()) total += weight;
  // Also keeps the division below from a zero total.
  if (total <= 0) return;
  for (const auto& [rarity, weight] : remote->jpPieceRarities()) {
    MayContainElement* shown = nullptr;
    for (MayContainElement* element : mayContainElements_)
      if (element->Rarity() == rarity) {
        shown = element;
        break;
      }
    if (!shown) {
      engine::Log::Warning("[StoragePanel] The chest popup has no line for " + std::string(PieceRarityName(rarity)));
      continue;
    }
    // Weights 2 and 1 total 3, giving about 66.67 and 33.33.
    shown->SetPercent(static_cast<float>(weight) / static_cast<float>(total) * 100.0f);
  }
}

void ChestsItemPopup::OpenChest() {
  // A copy of the pointer, so the handler does not depend on state_ staying unchanged during the
  // action.
  const StorageItemStatePtr state = State();
  if (openChestAction_ && state) openChestAction_(*state);
  ClosePopup();
}

}  // namespace game
