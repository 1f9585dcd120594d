// The information popup of a chest: its ladder, the chance of each piece rarity it may contain,
// and the button that opens it on the puzzle tab (hidden when the chest queue shows it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/storage/AItemStoragePopup.h"

namespace game {

class MayContainElement;

class ChestsItemPopup final : public AItemStoragePopup {
 public:
  using OpenChestAction = std::function<void(const IStorageItemState&)>;

  ChestsItemPopup(View view, std::vector<MayContainElement*> mayContainElements, std::string callToActionText = "Open")
      : AItemStoragePopup(std::move(view)),
        mayContainElements_(std::move(mayContainElements)),
        callToActionText_(std::move(callToActionText)) {}

  void SetOpenChestAction(OpenChestAction openChestAction) { openChestAction_ = std::move(openChestAction); }
  void HideActionButton();
  const std::vector<MayContainElement*>& MayContainElements() const { return mayContainElements_; }

 protected:
  void SetupSpecific(const StorageItemStatePtr& state) override;

 private:
  void OpenChest();

  std::vector<MayContainElement*> mayContainElements_;
  std::string callToActionText_;
  OpenChestAction openChestAction_;
};

}  // namespace game
