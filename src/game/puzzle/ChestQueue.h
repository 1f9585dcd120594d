// The chests the player owns, under the puzzle board: a snapping carousel whose centred chest the
// open button (or a double tap) opens and a single tap describes; it plays the opening and hands
// the pieces to the reward screen.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class IStorageItemState;
class JigsawPuzzlePanel;

class ChestQueue : public engine::Component {
 public:
  // By the board screen's Init: the board the reward screen lands pieces on.
  virtual void Init(JigsawPuzzlePanel& jigsawPuzzlePanel);
  virtual void Load();
  // Rebuilds the carousel from the chests on the storage grid (every time the board shows).
  virtual void Show();
  // Centres the carousel on that chest (nothing when none is given or it is not listed).
  virtual void ScrollToChest(const IStorageItemState* chestState);
  // Whether there is a part to reveal and a chest to open; shows the buttons or the no-chests info.
  virtual bool CanShowChestQueue();
};

}  // namespace game
