/*
 * Turns the state of one grid item into what the player sees. Init binds the item to its state and
 * to the mission manager's highlight event; level-ups and highlight updates then arrive as
 * callbacks that change the sprite, the scale effect or the highlight. Scale effects, moves and
 * the merge suggestion each have their own slot, and starting one first ends what runs in that
 * slot. The coroutines started with Forget are bound to the destroy token, which ends their waits
 * when the item goes away.
 */
#include "game/storage/StorageGridItem.h"

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"
#include "game/config/ChestsRemoteData.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/missions/MissionEventArgs.h"
#include "game/missions/MissionHighlight.h"
#include "game/missions/MissionHighlightRule.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/storage/ChestStorageItemState.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridCell.h"

namespace game {

namespace {

IMissionManager* Missions() {
  ManagerHandler* registry = ManagerHandler::Instance();
  return registry ? registry->MissionManager() : nullptr;
}

void Burst(engine::ParticleEmitter* emitter, int count) {
  if (emitter) emitter->Emit(count);
}

constexpr int kLastStageBurst = 18;
constexpr engine::Vec2 kRestScale{1.0f, 1.0f};
constexpr int kSwapBurst = 28;

}  // namespace

void StorageGridItem::Init(StorageItemStatePtr state, engine::Node* effectParent) {
  if (view_.missionHighlight) view_.missionHighlight->Init();
  // Must run while state_ still holds the old state: the handler id belongs to that state's event
  // and could not be removed there after the move below.
  Unsubscribe();
  state_ = std::move(state);
  effectParent_ = effectParent;
  if (state_) levelUpId_ = state_->OnItemLevelUp().Add([this](const void*, const EventArgs&) { OnLevelUp(); });
  if (IMissionManager* missions = Missions()) {
    highlightSource_ = missions;
    highlightId_ = missions->OnUpdateHighlightElements().AddTyped<OnUpdateHighlightElementsEventArgs>(
        [this](const void*, const OnUpdateHighlightElementsEventArgs& args) { CheckIfHighlight(args.PiecesRarities); });
  }
  SetCurrentImage();
  CheckIfHighlight();
  isInit_ = true;
}

// An id of 0 stands for no subscription; clearing both ids lets this run twice without harm.
void StorageGridItem::Unsubscribe() {
  if (state_ && levelUpId_) state_->OnItemLevelUp().Remove(levelUpId_);
  levelUpId_ = 0;
  if (highlightSource_ && highlightId_) highlightSource_->OnUpdateHighlightElements().Remove(highlightId_);
  highlightSource_ = nullptr;
  highlightId_ = 0;
}

void StorageGridItem::OnDestroy() {
  StopMergeSuggestionAnimation();
  if (currentMovement_) currentMovement_->Kill();
  if (scaleEffect_) scaleEffect_->Kill();
  Unsubscribe();
}

void StorageGridItem::SetCurrentImage() {
  const IStorageItemLevelData* level = state_ ? state_->CurrentLevelData() : nullptr;
  if (!level) {
    engine::Log::Error("[StoragePanel] An item has no entry for its level; its image stays as it was");
    return;
  }
  view_.image->SetSprite(level->Sprite());
}

void StorageGridItem::OnEnable() {
  // An item enabled before Init has no state to show. Later enables replay the last-level burst
  // and bounce each time.
  if (!isInit_) return;
  if (state_ && state_->GetSave().needShowSwapAnimation) SwapAnimation(DestroyToken()).Forget();
  if (state_) TrySetLastLevel(state_->IsLastLevel());
}

void StorageGridItem::OnLevelUp() {
  SetCurrentImage();
  PlayScaleEffect(view_.mergeAnimation);
  if (!state_ || !state_->IsLastLevel()) return;
  // PlayScaleEffect would kill the merge pop that has just started, so the bounce waits for it.
  // With no merge animation set, nothing is playing and the bounce starts at once.
  if (IsScaleEffectPlaying()) LastLevelAfterMergePop(scaleEffect_, DestroyToken()).Forget();
  else TrySetLastLevel(true);
}

// The last-level check of a merge follows the pop; it is dropped when something else took the
// item's scale meanwhile (a drag, the tab shown again with its own bounce).
engine::Task<> StorageGridItem::LastLevelAfterMergePop(engine::SequencePtr pop, engine::CancellationToken ct) {
  try {
    co_await engine::AwaitCompletion(pop, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // A new effect or StopScaleEffect changes scaleEffect_, so the pointers no longer match;
  // IsComplete tells a pop that ran to its end from one that was killed.
  if (scaleEffect_ == pop && pop->IsComplete()) TrySetLastLevel(true);
}

void StorageGridItem::TrySetLastLevel(bool isLastLevel) {
  if (!isLastLevel) return;
  Burst(view_.lastStageParticles, kLastStageBurst);
  PlayScaleEffect(view_.bounceAnimation);
}

void StorageGridItem::PlayScaleEffect(const std::function<engine::SequencePtr(StorageGridItem&)>& effect) {
  StopScaleEffect();
  if (effect) scaleEffect_ = effect(*this);
}

void StorageGridItem::StopScaleEffect() {
  // The member is emptied before Kill, so code that reacts to the kill already finds no current
  // effect.
  const engine::SequencePtr running = std::move(scaleEffect_);
  scaleEffect_.reset();
  if (running && running->IsActive()) running->Kill();
  GetNode()->Transform().localScale = kRestScale;
}

bool StorageGridItem::IsScaleEffectPlaying() const { return scaleEffect_ && scaleEffect_->IsPlaying(); }

// The state already holds the swapped chest, so the old look is taken from the previous picture's
// chest level equal to prevLevel; without a match the present sprite stays. Fog bursts after 1000
// ms, and 500 ms later the new sprite appears. A cancelled run returns before SwapAnimationShowed,
// so the swap is not reported as shown.
engine::Task<> StorageGridItem::SwapAnimation(engine::CancellationToken ct) {
  auto* chest = dynamic_cast<ChestStorageItemState*>(state_.get());
  if (!chest) co_return;
  ManagerHandler* registry = ManagerHandler::Instance();
  IPictureCollectionManager* collection = registry ? registry->PictureCollectionManager() : nullptr;
  const IPictureState* previous = collection ? collection->GetPreviousPictureState() : nullptr;
  if (previous && previous->Data()) {
    for (const IStorageItemLevelData* level : previous->Data()->Chests().Levels())
      if (level->Level() == chest->GetSave().prevLevel) view_.image->SetSprite(level->Sprite());
  }
  try {
    co_await engine::Delay(kSwapOldImageMs, ct);
    Burst(view_.fogParticle, kSwapBurst);
    co_await engine::Delay(kSwapFogMs, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  SetCurrentImage();
  Burst(view_.startsParticle, kSwapBurst);
  chest->SwapAnimationShowed();
}

void StorageGridItem::TurnOnTailAnimation() {
  if (!view_.tailParticleTemplate) return;
  spawnParticles_ = view_.tailParticleTemplate(*GetNode());
  if (spawnParticles_) spawnParticles_->Play();
}

void StorageGridItem::StopTailEmission() {
  if (spawnParticles_) spawnParticles_->Stop();
}

bool StorageGridItem::IsMoving() const { return currentMovement_ && currentMovement_->IsPlaying(); }

void StorageGridItem::FinishMovement() {
  if (currentMovement_ && currentMovement_->IsPlaying()) {
    currentMovement_->Complete();
    currentMovement_->Kill();
  }
}

engine::Task<> StorageGridItem::StartNewMovement(engine::SequencePtr sequence, engine::CancellationToken ct) {
  FinishMovement();
  currentMovement_ = sequence;
  co_await engine::AwaitCompletion(sequence, ct);
}

void StorageGridItem::MergeSuggestion(engine::Vec2 destination) {
  StopMergeSuggestionAnimation();
  stopMergeSequence_.emplace(engine::CancellationSource::CreateLinked({DestroyToken()}));
  MergeSuggestionLoop(destination, stopMergeSequence_->Token()).Forget();
}

engine::Task<> StorageGridItem::MergeSuggestionLoop(engine::Vec2 destination, engine::CancellationToken ct) {
  try {
    co_await engine::Delay(kSuggestionWaitMs, ct);
    while (!ct.IsCancellationRequested()) {
      engine::Node* node = GetNode();
      // The start is read anew in each round. From (0,0) towards (100,0), u is (1,0), p1 is (30,0)
      // and v is (-1,0): the item goes to (30,0), kicks back to (20,0), returns to (30,0) and goes
      // home. With the pause one pass takes 0.6 + 0.2 + 0.2 + 0.6 + 0.5 = 2.1 s, so three passes
      // take 6.3 s.
      const engine::Vec2 p0 = node->Transform().WorldPosition();
      const engine::Vec2 u = (destination - p0).Normalized();
      const engine::Vec2 p1 = p0 + u * kSuggestionReach;
      const engine::Vec2 v = (p0 - p1).Normalized();
      auto sequence = engine::tween::NewSequence();
      sequence->Append(engine::tween::Move(node, p1, kSuggestionOut)->SetEase(engine::Ease::Linear));
      sequence->Append(engine::tween::Move(node, p1 + v * kSuggestionKick, kSuggestionKickTime)->SetEase(engine::Ease::Linear));
      sequence->Append(engine::tween::Move(node, p1, kSuggestionKickTime)->SetEase(engine::Ease::Linear));
      sequence->Append(engine::tween::Move(node, p0, kSuggestionOut)->SetEase(engine::Ease::Linear));
      sequence->AppendInterval(kSuggestionPause);
      sequence->SetLoops(kSuggestionLoops, engine::LoopType::Restart);
      sequence->SetTarget(node);
      mergeSuggestionSequence_ = sequence;
      // Turns true when the first wobble starts, not during the 3 s before it, and stays true
      // through the waits between rounds.
      mergeSugestionOn_ = true;
      co_await engine::AwaitCompletion(sequence, ct);
      co_await engine::Delay(kSuggestionWaitMs, ct);
    }
  } catch (const engine::OperationCanceled&) {
  }
}

void StorageGridItem::StopMergeSuggestionAnimation() {
  if (mergeSuggestionSequence_) {
    mergeSuggestionSequence_->Pause();
    // The sequence ends at p0, so completing it brings the item home instead of leaving it
    // mid-wobble. If the loop wakes on that completion, its next Delay stops it, because the token
    // is cancelled below.
    mergeSuggestionSequence_->Complete();
    mergeSuggestionSequence_.reset();
  }
  mergeSugestionOn_ = false;
  if (stopMergeSequence_ && !stopMergeSequence_->IsCancellationRequested()) stopMergeSequence_->Cancel();
}

void StorageGridItem::CheckIfHighlight() {
  ManagerHandler* registry = ManagerHandler::Instance();
  IJigsawPuzzleManager* jigsaw = registry ? registry->JigsawPuzzleManager() : nullptr;
  IPicturePartState* part = jigsaw ? jigsaw->CurrentPartState() : nullptr;
  CheckIfHighlight(part ? part->GetAllRarityToReveal() : std::vector<PieceRarity>{});
}

void StorageGridItem::CheckIfHighlight(const std::vector<PieceRarity>& rarities) {
  // These returns leave the highlight as it was; they do not switch it off. An item with no grid
  // cell, or in one not yet unlocked, is passed over, so the check has to run again once the cell
  // opens.
  if (!view_.missionHighlight || !state_ || !state_->IsChest()) return;
  if (!gridCell_ || gridCell_->IsLocked() || gridCell_->NeedMerge()) return;
  const IChestStorageItemState* chest = AsChestState(state_.get());
  const Chest* odds = chest ? chest->CurrentLevelRemoteData() : nullptr;
  if (!odds) return;
  if (auto rarity = ChestHighlightRarity(odds->jpPieceRarities(), rarities))
    view_.missionHighlight->SetHighlight(true, *rarity);
  else
    view_.missionHighlight->SetHighlight(false);
}

}  // namespace game
