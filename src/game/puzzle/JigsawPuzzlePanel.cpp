/*
 * Shows the current part's board and keeps its covering pieces, caption and chest queue in step.
 * Init fetches the managers, Load subscribes to the debug reveal event, and each Show asks the
 * spawner for a new set of covers. Removing a cover empties its entry in `_pieces`, and the
 * caption is counted from that list, so the list has to change before the caption is refreshed.
 * `_currentState` stays on the part last shown even after the collection moves on, which lets the
 * caption keep naming the right picture.
 */
#include "game/puzzle/JigsawPuzzlePanel.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureDisplayName.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/PuzzleEvents.h"
#include "game/ui/CountText.h"

namespace game {

namespace {
constexpr const char* kTag = "[JigsawPuzzlePanel] ";
}  // namespace

void JigsawPuzzlePanel::Init() {
  _canvasGroup = refs_.canvasGroup;
  ManagerHandler* registry = ManagerHandler::Instance();
  _jigsawPuzzleManager = registry ? registry->JigsawPuzzleManager() : nullptr;
  _dataManager = registry ? registry->DataManager() : nullptr;
  _popupManager = registry ? registry->PopupManager() : nullptr;
  if (refs_.gridSpawner && _dataManager) refs_.gridSpawner->Init(_dataManager->AllPiecesData());
  if (refs_.chestQueue) refs_.chestQueue->Init(*this);
  if (refs_.inProgress) refs_.inProgress->SetActive(true);
}

void JigsawPuzzlePanel::Load() {
  if (refs_.chestQueue) refs_.chestQueue->Load();
  // Drops an earlier subscription first, so loading twice does not leave two handlers reacting to
  // one event.
  Unsubscribe();
  if (!_jigsawPuzzleManager) return;
  // Remembers which manager holds the handler, so the removal goes to that one even if Init later
  // replaces `_jigsawPuzzleManager`.
  revealSource_ = _jigsawPuzzleManager;
  revealHandler_ = _jigsawPuzzleManager->OnPuzzlePieceRevealedDebug().AddTyped<OnPuzzlePieceRevealedEventArgs>(
      [this](const void*, const OnPuzzlePieceRevealedEventArgs& args) { RevelPieceAnimation(args.GridId); });
}

void JigsawPuzzlePanel::Show() {
  focused_ = nullptr;
  // FadeOut leaves the screen at alpha 0, so it has to be made visible again here.
  if (_canvasGroup) _canvasGroup->alpha = 1.0f;
  _currentState = _jigsawPuzzleManager ? _jigsawPuzzleManager->CurrentPartState() : nullptr;
  if (!_jigsawPuzzleManager || !_jigsawPuzzleManager->TryLoadCurrentPart()) {
    ShowAllDone();
    return;
  }
  const IPicturePartData* data = _currentState ? _currentState->Data() : nullptr;
  const IGridData* grid = data ? data->GridData() : nullptr;
  const PieceTemplate* pieceTemplate = _dataManager ? _dataManager->GetPieceTemplate() : nullptr;
  if (refs_.inProgress) refs_.inProgress->SetActive(true);
  // The picture stays hidden until its covers are spawned, and remains hidden when there is no
  // board to cover it.
  if (refs_.image) refs_.image->GetNode()->SetActive(false);
  if (!grid || !pieceTemplate || !refs_.gridSpawner) {
    engine::Log::Error(std::string(kTag) + "The current part has no board to show");
    _pieces.clear();
    if (refs_.gridSpawner) refs_.gridSpawner->ClearCurrentGrid();
  } else {
    if (refs_.image) refs_.image->SetSprite(data->PartImage());
    // The spawner's list is copied, so emptying an entry here leaves the spawner's own list as it
    // was.
    _pieces = refs_.gridSpawner->SpawnGrid(_currentState->RevealedPositions(), *grid, *pieceTemplate);
    if (refs_.image) refs_.image->GetNode()->SetActive(true);
  }
  UpdateCaption();
  if (refs_.chestQueue) refs_.chestQueue->Show();
}

void JigsawPuzzlePanel::Show(const IStorageItemState& itemState) {
  Show();
  // Set after the plain Show, which clears it. Only the address is kept, so the item must outlive
  // any use of FocusedChest.
  focused_ = &itemState;
  if (refs_.chestQueue) refs_.chestQueue->ScrollToChest(&itemState);
}

void JigsawPuzzlePanel::ShowAllDone() {
  if (_popupManager) _popupManager->ShowComingSoonPopup(false, true);
  if (refs_.inProgress) refs_.inProgress->SetActive(false);
  // No board under the popup: a board left from an earlier part goes.
  _pieces.clear();
  if (refs_.gridSpawner) refs_.gridSpawner->ClearCurrentGrid();
}

engine::Task<> JigsawPuzzlePanel::FadeOut(double duration) {
  if (!_canvasGroup) co_return;
  _canvasGroup->alpha = 1.0f;
  // The destroy token ends the wait when this component goes before the tween has finished.
  co_await engine::AwaitCompletion(engine::tween::Fade(_canvasGroup, 0.0f, duration), DestroyToken());
}

engine::Vec2 JigsawPuzzlePanel::GetPieceTransformPosition(int position) const {
  if (position >= 0 && static_cast<std::size_t>(position) < _pieces.size()) {
    if (IPiece* piece = _pieces[static_cast<std::size_t>(position)].Get()) return piece->GetPosition();
  }
  // Also the path for a position off the board, where the spawner gives the parent's centre;
  // without a spawner the result is a default vector.
  return refs_.gridSpawner ? refs_.gridSpawner->CellWorldPosition(position) : engine::Vec2{};
}

engine::Task<> JigsawPuzzlePanel::RevelPieceAnimation(int gridId) {
  if (gridId < 0 || static_cast<std::size_t>(gridId) >= _pieces.size()) co_return;
  PieceRef& entry = _pieces[static_cast<std::size_t>(gridId)];
  IPiece* piece = entry.Get();
  // Emptied before anything else happens, so a second call for the same position finds no piece
  // and stops, and the caption below no longer counts this cover.
  entry = PieceRef{};
  if (!piece) co_return;
  // Read before Reveal, which takes the piece out of the scene; the effect still needs the place.
  const engine::Vec2 at = piece->GetPosition();
  piece->Reveal();
  if (refs_.revealEffect) refs_.revealEffect(at);
  UpdateCaption();
}

std::optional<engine::Vec2> JigsawPuzzlePanel::GetPuzzleWIthRarity(PieceRarity rarity) const {
  for (const PieceRef& entry : _pieces) {
    if (IPiece* piece = entry.Get(); piece && piece->Rarity() == rarity) return piece->GetPosition();
  }
  return std::nullopt;
}

IPictureState* JigsawPuzzlePanel::ShownPicture() const {
  IPictureCollectionManager* collection =
      ManagerHandler::Instance() ? ManagerHandler::Instance()->PictureCollectionManager() : nullptr;
  if (!collection) return nullptr;
  // The picture the shown part belongs to: once its last part is done the collection has moved on
  // to the next picture, while this board is still on screen.
  for (const auto& picture : collection->PicturesStates()) {
    if (!picture) continue;
    const auto& parts = picture->Parts();
    if (std::find(parts.begin(), parts.end(), _currentState) != parts.end()) return picture.get();
  }
  // No picture lists the shown part, so the collection's current one stands in; the caption then
  // omits its part number.
  return collection->CurrentPicture();
}

// The revealed count is the board size less the covers still alive. For the second of 4 parts,
// with 16 positions and 10 covers left, the line starts "Part 2 of 4" and goes on with 16 - 10 = 6
// revealed.
void JigsawPuzzlePanel::UpdateCaption() {
  IPictureState* picture = ShownPicture();
  if (refs_.title) refs_.title->SetText(picture && picture->Data() ? PictureDisplayName(*picture->Data()) : "");
  if (!refs_.subtitle) return;
  if (!picture || !_currentState) {
    refs_.subtitle->SetText("");
    return;
  }
  const auto& parts = picture->Parts();
  const auto at = std::find(parts.begin(), parts.end(), _currentState);
  const std::size_t covered =
      static_cast<std::size_t>(std::count_if(_pieces.begin(), _pieces.end(), [](const PieceRef& p) { return bool(p); }));
  std::string line;
  if (at != parts.end()) {
    line = "Part " + std::to_string(at - parts.begin() + 1) + " of " + std::to_string(parts.size()) + "  \u00b7  ";
  }
  line += std::to_string(_pieces.size() - covered) + " of " +
          CountText(static_cast<long long>(_pieces.size()), "piece", "pieces");
  refs_.subtitle->SetText(line);
}

// Clearing the source makes a repeated call harmless: Load and OnDestroy both come through here.
void JigsawPuzzlePanel::Unsubscribe() {
  if (revealSource_) revealSource_->OnPuzzlePieceRevealedDebug().Remove(revealHandler_);
  revealSource_ = nullptr;
}

// The event handler captures `this`, so it must be removed before the panel is gone.
void JigsawPuzzlePanel::OnDestroy() { Unsubscribe(); }

}  // namespace game
