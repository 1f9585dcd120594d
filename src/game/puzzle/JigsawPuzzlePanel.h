// The puzzle tab (a scene component): the current part's picture with a covering piece over every
// position not yet revealed, and the chest queue below it. The board is rebuilt each time the tab
// shows; the reward screen asks where covering pieces are and removes them as pieces land; the
// whole screen fades out when a part is finished. With every picture complete it shows the
// coming-soon popup instead of a board.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/core/PieceTypes.h"
#include "game/puzzle/IPiece.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ChestQueue;
class GridSpawner;
class IDataManager;
class IJigsawPuzzleManager;
class IPicturePartState;
class IPictureState;
class IPopupManager;
class IStorageItemState;

class JigsawPuzzlePanel : public engine::Component {
 public:
  // The scene references (from JigsawPuzzlePanelView).
  struct References {
    engine::Image* image = nullptr;  // the part picture
    GridSpawner* gridSpawner = nullptr;
    ChestQueue* chestQueue = nullptr;
    engine::Node* inProgress = nullptr;  // the board and the queue, while there is a part to play
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Text* title = nullptr;     // the picture's name
    engine::Text* subtitle = nullptr;  // the part and its revealed pieces
    // Leaves a short burst where a covering piece was removed (optional).
    std::function<void(engine::Vec2 canvasPosition)> revealEffect;
  };

  explicit JigsawPuzzlePanel(References references) : refs_(std::move(references)) {}

  // Takes the managers, hands the shape catalogue to the spawner and this board to the chest queue.
  virtual void Init();
  // Loads the chest queue and listens for reveals of board positions.
  virtual void Load();
  // Rebuilds the board of the current part (or shows the all-done state), then the chest queue.
  virtual void Show();
  // The same, with the chest queue scrolled to that chest.
  virtual void Show(const IStorageItemState& itemState);
  // Fades the screen out over `duration` seconds; completes at the end of the fade (or when the
  // screen goes).
  virtual engine::Task<> FadeOut(double duration);
  // Canvas position of the covering piece at a board position (the cell's centre when it has no
  // cover any more).
  virtual engine::Vec2 GetPieceTransformPosition(int position) const;
  // Removes the covering piece at a board position; completes at once.
  virtual engine::Task<> RevelPieceAnimation(int gridId);
  // Canvas position of the first covering piece of that rarity, if any.
  virtual std::optional<engine::Vec2> GetPuzzleWIthRarity(PieceRarity rarity) const;

  // The chest the last Show was given (none after a plain Show).
  const IStorageItemState* FocusedChest() const { return focused_; }
  // The covering pieces by board position (empty entries where there is none).
  const std::vector<PieceRef>& Pieces() const { return _pieces; }
  const References& GetReferences() const { return refs_; }

  void OnDestroy() override;

 private:
  void ShowAllDone();
  // The picture of the part on the board.
  IPictureState* ShownPicture() const;
  void UpdateCaption();
  void Unsubscribe();

  References refs_;
  IJigsawPuzzleManager* _jigsawPuzzleManager = nullptr;
  IDataManager* _dataManager = nullptr;
  IPopupManager* _popupManager = nullptr;
  std::vector<PieceRef> _pieces;
  IPicturePartState* _currentState = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  const IStorageItemState* focused_ = nullptr;
  IJigsawPuzzleManager* revealSource_ = nullptr;
  int revealHandler_ = 0;
};

}  // namespace game
