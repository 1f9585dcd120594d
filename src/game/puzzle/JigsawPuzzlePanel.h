// The puzzle tab (a scene component): the board of the current picture part and the chest queue.
// For now it shows the part's header (picture and part number), the part's artwork under its
// progress and what the player can do next; the board and the queue come with their own screens.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/PieceTypes.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class IStorageItemState;

class JigsawPuzzlePanel : public engine::Component {
 public:
  // The scene references (from JigsawPuzzlePanelView).
  struct References {
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    engine::Image* partImage = nullptr;
    engine::Text* progress = nullptr;
    engine::Text* hint = nullptr;
    engine::CanvasGroup* board = nullptr;
  };

  explicit JigsawPuzzlePanel(References references) : refs_(references) {}

  // Prepares the panel (nothing to read yet: the managers load later).
  virtual void Init();
  // Reads the current part once the managers have loaded.
  virtual void Load();
  // Lays out the current part (or the all-done state).
  virtual void Show();
  // The same, focused on one chest of the queue.
  virtual void Show(const IStorageItemState& itemState);
  // Fades the board out over `duration` seconds; completes at the end of the fade.
  virtual engine::Task<> FadeOut(double duration);
  // Canvas position of the covering piece at a board position (the board's centre when none).
  virtual engine::Vec2 GetPieceTransformPosition(int position) const;
  // Removes the covering piece at a board position; completes at once.
  virtual engine::Task<> RevelPieceAnimation(int gridId);
  // Canvas position of the first covering piece of that rarity, if any.
  virtual std::optional<engine::Vec2> GetPuzzleWIthRarity(PieceRarity rarity) const;

  const IStorageItemState* FocusedChest() const { return focused_; }

 private:
  void Refresh();

  References refs_;
  const IStorageItemState* focused_ = nullptr;
};

}  // namespace game
