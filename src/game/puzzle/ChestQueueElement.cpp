/*
 * Binds one reusable carousel element to a chest and keeps its picture and mission highlight
 * current. Init subscribes to the chest's state and to the mission manager, then refreshes both
 * parts once by hand; later events run the same two refresh methods. The visual is made once for a
 * chest and lives until Release. _openingPlay, set by ShakeAnimation and cleared by the visual's
 * end event, holds back highlight changes and tap feedback in the meantime.
 */
#include "game/puzzle/ChestQueueElement.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "game/config/ChestsRemoteData.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/missions/MissionEventArgs.h"
#include "game/missions/MissionHighlight.h"
#include "game/missions/MissionHighlightRule.h"
#include "game/pictures/IPicturePartState.h"
#include "game/puzzle/ChestQueueElementAnimation.h"
#include "game/storage/IStorageItemState.h"
#include "game/ui/UiSound.h"

namespace game {

void ChestQueueElement::Init(StorageItemStatePtr state) {
  if (view_.missionHighlight) view_.missionHighlight->Init();
  // Runs while state_ still points at the old chest, because the stored id has to be removed from
  // the list that issued it.
  Unsubscribe();
  // Binding the same chest again keeps its visual; a different chest destroys it, so that
  // SetCurrentImage builds a new one.
  if (state_ != state) Release();
  state_ = std::move(state);
  if (state_) {
    stateUpdateId_ = state_->OnStateUpdate().Add([this](const void*, const EventArgs&) { SetCurrentImage(); });
  }
  ManagerHandler* registry = ManagerHandler::Instance();
  if (IMissionManager* missions = registry ? registry->MissionManager() : nullptr) {
    highlightSource_ = missions;
    highlightId_ = missions->OnUpdateHighlightElements().AddTyped<OnUpdateHighlightElementsEventArgs>(
        [this](const void*, const OnUpdateHighlightElementsEventArgs& args) { CheckIfHighlight(args.PiecesRarities); });
  }
  SetCurrentImage();
  IJigsawPuzzleManager* jigsaw = registry ? registry->JigsawPuzzleManager() : nullptr;
  IPicturePartState* part = jigsaw ? jigsaw->CurrentPartState() : nullptr;
  CheckIfHighlight(part ? part->GetAllRarityToReveal() : std::vector<PieceRarity>{});
  GetNode()->SetActive(true);
}

void ChestQueueElement::SetCurrentImage() {
  // Once a visual exists, a state update rebuilds nothing; it only gives a chest whose art was
  // missing another try.
  if (visual_ || !state_) return;
  const IStorageItemLevelData* level = state_->CurrentLevelData();
  if (!level || level->ChestQueueObject().empty()) {
    engine::Log::Error("[ChestQueue] A chest has no queue art for its level; it shows no picture");
    return;
  }
  if (!view_.chestParent || !view_.chestVisual) return;
  visual_ = view_.chestVisual(*view_.chestParent, level->ChestQueueObject());
  if (!visual_) return;
  // The raw visual_ pointer cannot tell when its node has been destroyed; this weak handle can,
  // and Release and ShakeAnimation both ask it.
  visualNode_ = visual_->GetNode()->Weak();
  view_.chestParent->SetActive(true);
  // Queue art is drawn around its centre, so the visual turns and scales about it.
  visual_->GetNode()->Transform().pivot = {0.5f, 0.5f};
  openEndId_ = visual_->OpenAnimationEndEvent.Add([this] { OpenAnimationEnd(); });
}

void ChestQueueElement::CheckIfHighlight(const std::vector<PieceRarity>& rarities) {
  // ShakeAnimation has just switched the highlight off, so mission updates that arrive during the
  // opening must not light it again.
  if (_openingPlay || !view_.missionHighlight || !state_ || !state_->IsChest()) return;
  const IChestStorageItemState* chest = AsChestState(state_.get());
  const Chest* odds = chest ? chest->CurrentLevelRemoteData() : nullptr;
  if (!odds) {
    view_.missionHighlight->SetHighlight(false);
    return;
  }
  if (auto rarity = ChestHighlightRarity(odds->jpPieceRarities(), rarities))
    view_.missionHighlight->SetHighlight(true, *rarity);
  else
    view_.missionHighlight->SetHighlight(false);
}

engine::Task<> ChestQueueElement::ShakeAnimation() {
  PlayUiSound(SoundPlacementType::OpenChest);
  if (view_.missionHighlight) view_.missionHighlight->SetHighlight(false);
  if (!visual_) co_return;
  // Set before the trigger: when no open animation can be built, SetTrigger raises the end event
  // at once, and setting the flag afterwards would leave the wait below without an end.
  _openingPlay = true;
  visual_->SetTrigger(ChestQueueElementAnimation::kOpenTrigger);
  // The visual can go (the element released) before its last frame: that ends the wait too.
  co_await engine::WaitUntil([this] { return !_openingPlay || visualNode_.expired(); }, DestroyToken());
  _openingPlay = false;
}

void ChestQueueElement::PlayTapFeedback() {
  if (view_.tapAnimation && view_.chestParent && !_openingPlay) view_.tapAnimation(*view_.chestParent);
}

void ChestQueueElement::TurnOffImage() {
  if (view_.chestParent) view_.chestParent->SetActive(false);
}

void ChestQueueElement::Release() {
  // The lock fails when the node has already gone; then only the bookkeeping below is reset.
  if (auto node = visualNode_.lock()) {
    if (visual_ && openEndId_) visual_->OpenAnimationEndEvent.Remove(openEndId_);
    node->Destroy();
  }
  visual_ = nullptr;
  visualNode_.reset();
  openEndId_ = 0;
  _openingPlay = false;
  // Has to come before state_ is reset, since the chest's listener list is reached through it.
  Unsubscribe();
  state_.reset();
}

void ChestQueueElement::Unsubscribe() {
  if (state_ && stateUpdateId_) state_->OnStateUpdate().Remove(stateUpdateId_);
  // An id of 0 means no subscription, so a repeated call does nothing.
  stateUpdateId_ = 0;
  if (highlightSource_ && highlightId_) highlightSource_->OnUpdateHighlightElements().Remove(highlightId_);
  highlightSource_ = nullptr;
  highlightId_ = 0;
}

void ChestQueueElement::OnDestroy() { Unsubscribe(); }

}  // namespace game
