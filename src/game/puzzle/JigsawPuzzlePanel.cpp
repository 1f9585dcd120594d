#include "game/puzzle/JigsawPuzzlePanel.h"

#include <algorithm>
#include <string>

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

namespace game {

void JigsawPuzzlePanel::Init() {}

void JigsawPuzzlePanel::Load() { Refresh(); }

void JigsawPuzzlePanel::Show() {
  focused_ = nullptr;
  Refresh();
}

void JigsawPuzzlePanel::Show(const IStorageItemState& itemState) {
  focused_ = &itemState;
  Refresh();
}

engine::Task<> JigsawPuzzlePanel::FadeOut(double duration) {
  if (!refs_.board) co_return;
  co_await engine::AwaitCompletion(engine::tween::Fade(refs_.board, 0.0f, duration), DestroyToken());
}

engine::Vec2 JigsawPuzzlePanel::GetPieceTransformPosition(int) const {
  return refs_.board ? refs_.board->GetNode()->Transform().WorldCenter() : engine::Vec2{};
}

engine::Task<> JigsawPuzzlePanel::RevelPieceAnimation(int) { co_return; }

std::optional<engine::Vec2> JigsawPuzzlePanel::GetPuzzleWIthRarity(PieceRarity) const { return std::nullopt; }

void JigsawPuzzlePanel::Refresh() {
  if (refs_.board) refs_.board->alpha = 1.0f;
  auto* registry = ManagerHandler::Instance();
  IPictureCollectionManager* collection = registry ? registry->PictureCollectionManager() : nullptr;
  IPictureState* picture = collection ? collection->CurrentPicture() : nullptr;
  IPicturePartState* part = collection ? collection->CurrentPart() : nullptr;
  const bool allDone = !picture || !part || !part->Data() || part->IsRevealed();
  if (allDone) {
    if (refs_.title) refs_.title->SetText("Every picture is complete");
    if (refs_.subtitle) refs_.subtitle->SetText("New pictures are on their way");
    if (refs_.partImage) refs_.partImage->GetNode()->SetActive(false);
    if (refs_.progress) refs_.progress->SetText("");
    if (refs_.hint) refs_.hint->SetText("Keep merging chests in the storage: their coins are still yours.");
    return;
  }
  const auto& parts = picture->Parts();
  const auto at = std::find(parts.begin(), parts.end(), part);
  const int number = static_cast<int>(at - parts.begin()) + 1;
  const IGridData* grid = part->Data()->GridData();
  const int total = grid ? static_cast<int>(grid->GridPieces().size()) : 0;
  const int revealed = static_cast<int>(part->RevealedPositions().size());
  if (refs_.title) refs_.title->SetText(picture->Data() ? PictureDisplayName(*picture->Data()) : "");
  if (refs_.subtitle) {
    refs_.subtitle->SetText("Part " + std::to_string(number) + " of " + std::to_string(parts.size()));
  }
  if (refs_.partImage) {
    refs_.partImage->GetNode()->SetActive(true);
    refs_.partImage->SetSprite(part->Data()->PartImage());
  }
  if (refs_.progress) {
    refs_.progress->SetText(std::to_string(revealed) + " of " + std::to_string(total) + " pieces revealed");
  }
  if (refs_.hint) {
    refs_.hint->SetText(focused_ ? "Your chest is ready: open it to reveal pieces of this part."
                                 : "Open chests from the storage to reveal the pieces of this part.");
  }
}

}  // namespace game
